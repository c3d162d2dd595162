#pragma once
// A plug-in identifier in its text form "6CA60C57-BD83-11D9-96F2-000D935563B0"
// (either case) and its 16 bytes.

#include <optional>
#include <string>
#include <string_view>

#include "platform/plugins/InterfacePlugin.h"

namespace plat {

class UUIDPlugin {
public:
    UUIDPlugin() = default;
    explicit UUIDPlugin(const OctetsUUIDPlugin& octets) : mesOctets(octets) {}
    // None unless the text is 32 hexadecimal digits in groups of 8-4-4-4-12.
    static std::optional<UUIDPlugin> Lis(std::string_view texte);
    // Upper-case text form.
    std::string Texte() const;
    const OctetsUUIDPlugin& Octets() const { return mesOctets; }
    bool operator==(const UUIDPlugin& autre) const;

private:
    OctetsUUIDPlugin mesOctets{};
};

}  // namespace plat
