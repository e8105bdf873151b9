#include "uDB_UpdateSchritte.h"

std::vector<TUpgradeSchritt> upgradeSchritte(const TUpgradeDienste& dienste)
{
    (void)dienste;
    return upgradeSchritte2bis5();
}
