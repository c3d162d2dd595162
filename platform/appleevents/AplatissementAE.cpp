#include "platform/appleevents/AplatissementAE.h"

#include "platform/ipc/Octets.h"

namespace plat {

namespace {

void Ecris(EcrivainOctets& e, const DescripteurAE& d)
{
    e.Mot32(d.Type());
    e.Octet(static_cast<uint8_t>(d.DonneForme()));
    auto elements = [&](const std::vector<DescripteurAE::Element>& liste, bool cles) {
        e.Mot32(static_cast<uint32_t>(liste.size()));
        for (const auto& [cle, item] : liste) {
            if (cles) e.Mot32(cle);
            Ecris(e, item);
        }
    };
    switch (d.DonneForme()) {
        case DescripteurAE::Forme::Octets: e.Bloc(d.Donnees()); break;
        case DescripteurAE::Forme::Liste: elements(d.Elements(), false); break;
        case DescripteurAE::Forme::Enregistrement: elements(d.Elements(), true); break;
        case DescripteurAE::Forme::Evenement:
            elements(d.Attributs(), true);
            elements(d.Elements(), true);
            break;
    }
}

// The smallest item: a type, a form and an empty length.
constexpr size_t kTailleMinItem = 9;

bool Lis(LecteurOctets& l, DescripteurAE& d, int profondeur)
{
    OSType type = l.Mot32();
    uint8_t forme = l.Octet();
    if (!l.Ok()) return false;
    auto elements = [&](std::vector<DescripteurAE::Element>& liste, bool cles) {
        if (profondeur >= kProfondeurMaxAE) return false;
        uint32_t n = l.Mot32();
        if (!l.Ok() || n > l.Reste() / kTailleMinItem) return false;
        liste.reserve(n);
        for (uint32_t i = 0; i < n; ++i) {
            OSType cle = cles ? l.Mot32() : 0;
            DescripteurAE item;
            if (!Lis(l, item, profondeur + 1)) return false;
            liste.emplace_back(cle, std::move(item));
        }
        return true;
    };
    switch (static_cast<DescripteurAE::Forme>(forme)) {
        case DescripteurAE::Forme::Octets: {
            if (type == typeAEList || type == typeAppleEvent || type == typeAERecord || type == typeObjectSpecifier ||
                type == typeRangeDescriptor) {
                return false;
            }
            std::vector<uint8_t> donnees;
            if (!l.Bloc(donnees)) return false;
            d = DescripteurAE(type, std::move(donnees));
            return true;
        }
        case DescripteurAE::Forme::Liste:
            if (type != typeAEList) return false;
            d = DescripteurAE::Liste();
            return elements(d.Elements(), false);
        case DescripteurAE::Forme::Enregistrement:
            if (type == typeAEList || type == typeAppleEvent) return false;
            d = DescripteurAE::Enregistrement(type);
            return elements(d.Elements(), true);
        case DescripteurAE::Forme::Evenement:
            if (type != typeAppleEvent) return false;
            d = DescripteurAE::Evenement(0, 0, DescripteurAE());
            d.Attributs().clear();
            return elements(d.Attributs(), true) && elements(d.Elements(), true);
    }
    return false;
}

}  // namespace

std::vector<uint8_t> AplatissementAE::Aplatis(const DescripteurAE& desc)
{
    std::vector<uint8_t> octets;
    EcrivainOctets e(octets);
    Ecris(e, desc);
    return octets;
}

bool AplatissementAE::Deplie(const uint8_t* octets, size_t taille, DescripteurAE& desc)
{
    LecteurOctets l(octets, taille);
    DescripteurAE lu;
    if (!Lis(l, lu, 0) || !l.Fini()) return false;
    desc = std::move(lu);
    return true;
}

}  // namespace plat
