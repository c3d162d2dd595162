/*
 * Builds, changes and searches event descriptors whose form tag decides which store is in use:
 * bytes, or elements, with attributes beside them for an event. The factories set type and form
 * first, because the setters check the form and refuse or ignore a call that does not suit it.
 * Records, parameters and attributes share one replace-or-append helper and one linear search, so
 * order is kept. Numbers and codes are stored most significant byte first, whatever the host
 * order.
 */
#include "platform/appleevents/DescripteurAE.h"

#include <cstring>

namespace plat {

DescripteurAE::DescripteurAE(OSType type, std::vector<uint8_t> donnees) : monType(type), mesDonnees(std::move(donnees))
{}

DescripteurAE::DescripteurAE(OSType type, const void* donnees, size_t taille)
    : monType(type), mesDonnees(static_cast<const uint8_t*>(donnees), static_cast<const uint8_t*>(donnees) + taille)
{}

DescripteurAE DescripteurAE::Liste()
{
    DescripteurAE d;
    d.monType = typeAEList;
    d.maForme = Forme::Liste;
    return d;
}

DescripteurAE DescripteurAE::Enregistrement(OSType type)
{
    DescripteurAE d;
    d.monType = type;
    d.maForme = Forme::Enregistrement;
    return d;
}

DescripteurAE DescripteurAE::Evenement(OSType classe, OSType id, const DescripteurAE& cible, int16_t idRetour,
                                       int32_t transaction)
{
    DescripteurAE d;
    d.monType = typeAppleEvent;
    d.maForme = Forme::Evenement;
    d.MetsAttribut(keyEventClassAttr, Code(typeType, classe));
    d.MetsAttribut(keyEventIDAttr, Code(typeType, id));
    d.MetsAttribut(keyReturnIDAttr, Entier16(idRetour));
    d.MetsAttribut(keyTransactionIDAttr, Entier32(transaction));
    // A 'null' target leaves the address attribute out, and EnvoiAE::Envoie then answers
    // procNotFound for the event.
    if (cible.Type() != typeNull) d.MetsAttribut(keyAddressAttr, cible);
    return d;
}

DescripteurAE DescripteurAE::Entier32(int32_t v)
{
    // The shifts work on the unsigned pattern, so negative values keep their two's complement
    // bytes: -2 is stored as FF FF FF FE.
    uint32_t u = static_cast<uint32_t>(v);
    uint8_t o[4] = {static_cast<uint8_t>(u >> 24), static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 8),
                    static_cast<uint8_t>(u)};
    return DescripteurAE(typeSInt32, o, 4);
}

DescripteurAE DescripteurAE::Entier16(int16_t v)
{
    uint16_t u = static_cast<uint16_t>(v);
    uint8_t o[2] = {static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u)};
    return DescripteurAE(typeSInt16, o, 2);
}

DescripteurAE DescripteurAE::Booleen(bool v)
{
    uint8_t o = v ? 1 : 0;
    return DescripteurAE(typeBoolean, &o, 1);
}

DescripteurAE DescripteurAE::Code(OSType type, OSType code)
{
    uint8_t o[4] = {static_cast<uint8_t>(code >> 24), static_cast<uint8_t>(code >> 16), static_cast<uint8_t>(code >> 8),
                    static_cast<uint8_t>(code)};
    return DescripteurAE(type, o, 4);
}

DescripteurAE DescripteurAE::Texte(OSType type, const std::string& octets)
{
    return DescripteurAE(type, octets.data(), octets.size());
}

const DescripteurAE* DescripteurAE::Item(long index) const
{
    // The pointer returned leads into the vector, so it holds only until the list is changed or
    // destroyed.
    if (maForme != Forme::Liste || index < 1 || index > Compte()) return nullptr;
    return &mesElements[static_cast<size_t>(index - 1)].second;
}

bool DescripteurAE::MetsItem(long index, DescripteurAE desc)
{
    // With three items, index 2 replaces the second, 0 and 4 append, and 5 or -1 is refused.
    if (maForme != Forme::Liste || index < 0 || index > Compte() + 1) return false;
    if (index == 0 || index == Compte() + 1) {
        // List items carry the key 0, so the defaulted comparison, which includes keys, depends
        // only on their contents and order.
        mesElements.emplace_back(0, std::move(desc));
    } else {
        mesElements[static_cast<size_t>(index - 1)].second = std::move(desc);
    }
    return true;
}

void DescripteurAE::Mets(std::vector<Element>& elements, OSType motCle, DescripteurAE desc)
{
    for (Element& e : elements) {
        if (e.first == motCle) {
            // A key already present keeps its position and only its value changes.
            e.second = std::move(desc);
            return;
        }
    }
    elements.emplace_back(motCle, std::move(desc));
}

const DescripteurAE* DescripteurAE::Trouve(const std::vector<Element>& elements, OSType motCle)
{
    for (const Element& e : elements) {
        if (e.first == motCle) return &e.second;
    }
    return nullptr;
}

const DescripteurAE* DescripteurAE::Parametre(OSType motCle) const
{
    // Lists are kept out because their items all have key 0, and a search for 0 would hand back
    // the first one.
    if (maForme != Forme::Enregistrement && maForme != Forme::Evenement) return nullptr;
    return Trouve(mesElements, motCle);
}

void DescripteurAE::MetsParametre(OSType motCle, DescripteurAE desc)
{
    if (maForme != Forme::Enregistrement && maForme != Forme::Evenement) return;
    Mets(mesElements, motCle, std::move(desc));
}

bool DescripteurAE::RetireParametre(OSType motCle)
{
    for (auto it = mesElements.begin(); it != mesElements.end(); ++it) {
        if (it->first == motCle) {
            // Erasing invalidates the iterator, so the loop must end here; only the first match is
            // removed.
            mesElements.erase(it);
            return true;
        }
    }
    return false;
}

const DescripteurAE* DescripteurAE::Attribut(OSType motCle) const
{
    return Trouve(mesAttributs, motCle);
}

void DescripteurAE::MetsAttribut(OSType motCle, DescripteurAE desc)
{
    if (maForme != Forme::Evenement) return;
    Mets(mesAttributs, motCle, std::move(desc));
}

OSType DescripteurAE::ClasseEvenement() const
{
    const DescripteurAE* d = Attribut(keyEventClassAttr);
    // A result of 0 covers both a missing attribute and one whose data is not four bytes long.
    return d == nullptr ? 0 : CodeDesDonnees(d->Donnees());
}

OSType DescripteurAE::IdEvenement() const
{
    const DescripteurAE* d = Attribut(keyEventIDAttr);
    return d == nullptr ? 0 : CodeDesDonnees(d->Donnees());
}

OSType CodeDesDonnees(const std::vector<uint8_t>& donnees)
{
    if (donnees.size() != 4) return 0;
    // Each byte is widened before its shift, since a plain byte would be promoted to a signed int
    // and 0x80 or more would reach its sign bit. The bytes 00 00 01 02 give 258.
    return (OSType{donnees[0]} << 24) | (OSType{donnees[1]} << 16) | (OSType{donnees[2]} << 8) | donnees[3];
}

}  // namespace plat
