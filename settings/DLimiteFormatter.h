#pragma once
// The formatter of an edited text cell that holds at most a number of
// characters (UTF-16 units): an edit that makes the text longer is
// refused, one that leaves it within the maximum (deleting included) is
// taken. The settings window puts it, with a maximum of 3, on its tag
// cells.

#include <cstdint>
#include <optional>
#include <string>

class DLimiteFormatter {
public:
    static constexpr std::int32_t kSansLimite = 2147483647;

    void setMaximumLength(std::int32_t maximum) { maxLength = maximum; }
    std::int32_t maximumLength() const { return maxLength; }

    // The object itself.
    std::string stringForObjectValue(const std::string& valeur) const { return valeur; }
    // The string itself; always true.
    bool getObjectValue(std::string* destination, const std::string& chaine, std::string* erreur) const;
    // Whether the edited string is at most the maximum long (no replacement
    // string is proposed).
    bool isPartialStringValid(const std::string& chaine, std::string* nouvelle, std::string* erreur) const;
    // None: the cell draws its plain string.
    std::optional<std::string> attributedStringForObjectValue(const std::string&) const { return std::nullopt; }

private:
    std::int32_t maxLength = kSansLimite;
};
