#pragma once
// Debian's clang 14 cannot use libstdc++'s std::source_location, which needs
// a builtin that came with clang 15. The fuzz build puts this header before
// every file: the same interface over the builtins clang 14 has.
#include <version>
#if defined(__clang__) && !defined(__cpp_lib_source_location)
#include <cstdint>
namespace std {
struct source_location {
    static constexpr source_location current(const char* datei = __builtin_FILE(),
                                             const char* funktion = __builtin_FUNCTION(),
                                             uint_least32_t zeile = __builtin_LINE()) noexcept
    {
        source_location ort;
        ort.m_datei = datei;
        ort.m_funktion = funktion;
        ort.m_zeile = zeile;
        return ort;
    }
    constexpr const char* file_name() const noexcept { return m_datei; }
    constexpr const char* function_name() const noexcept { return m_funktion; }
    constexpr uint_least32_t line() const noexcept { return m_zeile; }
    constexpr uint_least32_t column() const noexcept { return 0; }

    const char* m_datei = "";
    const char* m_funktion = "";
    uint_least32_t m_zeile = 0;
};
}  // namespace std
#endif
