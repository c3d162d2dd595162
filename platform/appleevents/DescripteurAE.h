#pragma once
// An event descriptor: a four-character type and its contents, which are
// bytes (a simple value, or one of a type nobody here knows, kept as it
// came), items (a 'list'), keyed items (a record: 'reco', an object
// specifier 'obj ', a range 'rang' and any other record type), or an event
// ('aevt': keyed attributes, among them its class 'evcl' and ID 'evid', and
// keyed parameters). A value type: copies are deep.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/appleevents/CodesAE.h"

namespace plat {

class DescripteurAE {
public:
    enum class Forme : uint8_t { Octets = 0, Liste = 1, Enregistrement = 2, Evenement = 3 };
    using Element = std::pair<OSType, DescripteurAE>;

    // 'null', no data.
    DescripteurAE() = default;
    DescripteurAE(OSType type, std::vector<uint8_t> donnees);
    DescripteurAE(OSType type, const void* donnees, size_t taille);

    static DescripteurAE Liste();
    static DescripteurAE Enregistrement(OSType type = typeAERecord);
    // An event with its class, ID and target; return ID -1 and transaction
    // ID 0 unless given.
    static DescripteurAE Evenement(OSType classe, OSType id, const DescripteurAE& cible, int16_t idRetour = -1,
                                   int32_t transaction = 0);
    // Typed values.
    static DescripteurAE Entier32(int32_t v);
    static DescripteurAE Entier16(int16_t v);
    static DescripteurAE Booleen(bool v);
    static DescripteurAE Code(OSType type, OSType code);  // 'type', 'enum', 'abso', 'sign'
    static DescripteurAE Texte(OSType type, const std::string& octets);

    OSType Type() const { return monType; }
    Forme DonneForme() const { return maForme; }
    bool EstListe() const { return maForme == Forme::Liste; }
    bool EstEnregistrement() const { return maForme == Forme::Enregistrement; }
    bool EstEvenement() const { return maForme == Forme::Evenement; }
    // The bytes of a simple value (empty for the others).
    const std::vector<uint8_t>& Donnees() const { return mesDonnees; }
    // A record keeps its keyed items under another record type.
    void ChangeTypeEnregistrement(OSType type)
    {
        if (maForme == Forme::Enregistrement) monType = type;
    }

    // Items of a list (1-based) or keyed items of a record or parameters of
    // an event, in order.
    const std::vector<Element>& Elements() const { return mesElements; }
    std::vector<Element>& Elements() { return mesElements; }
    const std::vector<Element>& Attributs() const { return mesAttributs; }
    std::vector<Element>& Attributs() { return mesAttributs; }
    long Compte() const { return static_cast<long>(mesElements.size()); }
    // Item `index` (1-based) of a list; null when out of range.
    const DescripteurAE* Item(long index) const;
    // Puts an item at `index` (1-based; 0 or one past the end appends).
    // False when the index is beyond the end or this is not a list.
    bool MetsItem(long index, DescripteurAE desc);

    // The keyed item of a record or the parameter of an event; null when
    // missing.
    const DescripteurAE* Parametre(OSType motCle) const;
    void MetsParametre(OSType motCle, DescripteurAE desc);
    bool RetireParametre(OSType motCle);
    const DescripteurAE* Attribut(OSType motCle) const;
    void MetsAttribut(OSType motCle, DescripteurAE desc);

    // Of an event: its class and ID (0 when missing).
    OSType ClasseEvenement() const;
    OSType IdEvenement() const;

    bool operator==(const DescripteurAE& autre) const = default;

private:
    static void Mets(std::vector<Element>& elements, OSType motCle, DescripteurAE desc);
    static const DescripteurAE* Trouve(const std::vector<Element>& elements, OSType motCle);

    OSType monType = typeNull;
    Forme maForme = Forme::Octets;
    std::vector<uint8_t> mesDonnees;
    std::vector<Element> mesElements;
    std::vector<Element> mesAttributs;
};

// A code of four bytes, most significant first, read from a descriptor's
// data; 0 when the data is not 4 bytes.
OSType CodeDesDonnees(const std::vector<uint8_t>& donnees);

}  // namespace plat
