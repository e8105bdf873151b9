/*
 * Joins the series 2–5, 6 and 7–8 in ascending order; only series 6 receives the services.
 */
#include "uDB_UpdateSchritte.h"

std::vector<TUpgradeSchritt> upgradeSchritte(const TUpgradeDienste& dienste)
{
    std::vector<TUpgradeSchritt> alle = upgradeSchritte2bis5();
    for (std::vector<TUpgradeSchritt> reihe : {upgradeSchritte6(dienste), upgradeSchritte7bis8()})
        alle.insert(alle.end(), reihe.begin(), reihe.end());
    return alle;
}
