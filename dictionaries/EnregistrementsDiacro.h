#pragma once
// The records of the etymology data ("Zaduzodu.02.psi") as the reader gives
// them: the words of an etymology, its sources with their languages and
// senses, the multi-word groups, the etymology records, the reference
// entries and the remarks; with the predicates that the assembly and the
// article generators ask of them and the French phrases that introduce a
// language.
//
// Every list is a ListeT copied by value; records own their texts.

#include <cstdint>
#include <utility>

#include "base/text/ListeT.h"
#include "base/text/UniChaine.h"

namespace diacro {

template <class T>
using Liste = bdx::ListeT<T>;

// Removes element i of a list (the others keep their order).
template <class T>
void EnleveA(Liste<T>& liste, unsigned long i)
{
    Liste<T> reste(liste.DonneTaille() > 1 ? liste.DonneTaille() : 1);
    for (unsigned long k = 0; k < liste.DonneTaille(); ++k)
        if (k != i) reste.AjouteFin(liste[k]);
    liste = std::move(reste);
}

// Inserts the element before position i (at the end when i is the size).
template <class T>
void InsereA(Liste<T>& liste, unsigned long i, const T& element)
{
    Liste<T> nouvelle(liste.DonneTaille() + 1);
    for (unsigned long k = 0; k < liste.DonneTaille(); ++k) {
        if (k == i) nouvelle.AjouteFin(element);
        nouvelle.AjouteFin(liste[k]);
    }
    if (i >= liste.DonneTaille()) nouvelle.AjouteFin(element);
    liste = std::move(nouvelle);
}

// Appends every element of b to a.
template <class T>
void AjouteTous(Liste<T>& a, const Liste<T>& b)
{
    for (unsigned long k = 0; k < b.DonneTaille(); ++k) a.AjouteFin(b[k]);
}

enum Separateur : std::uint8_t { Sep_Ind = 0, Sep_OU = 1, Sep_ET = 2 };
enum Certitude : std::uint8_t { Cert_Certain = 0, Cert_Incertain = 1 };

// A range of characters of a word's text: start and end positions.
struct Intervalle {
    std::uint8_t debut = 0;
    std::uint8_t fin = 0;
    bool operator==(const Intervalle&) const = default;
};

// One word of an etymology: a lexicon entry, or an entry of the file's
// word forms (flag 0x0010), with the texts the reader fills.
class MotSimple {
public:
    static constexpr std::uint16_t kSuffixe = 0x0002;
    static constexpr std::uint16_t kPrefixe = 0x0004;
    static constexpr std::uint16_t kDecoupe = 0x0008;
    static constexpr std::uint16_t kFormeDuFichier = 0x0010;
    static constexpr std::uint16_t kAuxiliaire = 0x0040;
    static constexpr std::uint16_t kIntervalles = 0x0080;
    static constexpr std::uint16_t kFlexions = 0x0100;
    static constexpr std::uint16_t kComplement = 0x0600;
    static constexpr std::uint16_t kCleOrdre = 0x1000;
    static constexpr std::uint16_t kMarqueur = 0x4000;
    static constexpr std::uint16_t kOrdreFusion = 0x8000;
    // The flags that tell two words apart, and those of the containment
    // test of two sources.
    static constexpr std::uint16_t kMasqueMemeMot = 0x4ff6;
    static constexpr std::uint16_t kMasqueContenu = 0x4ef6;

    virtual ~MotSimple() = default;

    bool EstAffixe() const { return (drapeaux & (kSuffixe | kPrefixe)) != 0; }
    bool EstMarqueur() const { return (drapeaux & kMarqueur) != 0; }
    // The same word number and the same flags under kMasqueMemeMot.
    bool EstMemeMot(const MotSimple& autre) const
    {
        return noMot == autre.noMot && (drapeaux & kMasqueMemeMot) == (autre.drapeaux & kMasqueMemeMot);
    }

    UniChaine texte;
    std::int32_t rang = -1;
    UniChaine etiquetteCategorie;
    UniChaine articleCategorie;
    Liste<Intervalle> intervalles;
    std::uint8_t cleOrdre = 255;
    UniChaine texteGroupe;
    std::int32_t indexComplement = -1;
    UniChaine texteComplement;
    std::int32_t indexFlexion1 = -1;
    std::int32_t indexFlexion2 = -1;
    UniChaine texteFlexion1;
    UniChaine texteFlexion2;
    UniChaine articleFlexion;
    std::int32_t noMot = 0;
    std::uint16_t drapeaux = 0;
};

// One language of a source.
struct Langue {
    UniChaine nom;
    UniChaine secondNom;
    UniChaine nomGroupe;
    std::uint16_t indexGuide = 0xFFFF;
    std::int32_t id = -1;
    std::uint8_t drapeaux = 0;
};

// One sense: a text of the sense names and three of the complements, with
// their entry numbers (0 for none).
struct Sens {
    UniChaine textes[4];
    std::int32_t numeros[4] = {-1, -1, -1, -1};
    bool MemesNumeros(const Sens& autre) const
    {
        for (int i = 0; i < 4; ++i)
            if (numeros[i] != autre.numeros[i]) return false;
        return true;
    }
};

template <class T>
struct AvecCertitude {
    T valeur{};
    Certitude certitude = Cert_Certain;
};

// One source of an etymology: its etymons, their languages and senses.
struct Parrain {
    static constexpr std::uint8_t kLie = 0x01;
    static constexpr std::uint8_t kSansFlexionLies = 0x02;
    static constexpr std::uint8_t kSupprimeLies = 0x04;

    Separateur separateur = Sep_Ind;
    std::uint8_t drapeaux = 0;
    Liste<AvecCertitude<MotSimple>> etymons;
    Liste<AvecCertitude<Langue>> langues;
    Liste<AvecCertitude<Sens>> sens;

    // Every etymon is an auxiliary one (true without etymons).
    bool EstAuxiliaire() const;
    // Every etymon is an affix (true without etymons).
    bool EstFaitDAffixes() const;
    // The same languages: same count, same IDs and certainties in order.
    bool MemesLangues(const Parrain& autre) const;
    // The same etymons (words and certainties), language IDs and sense
    // numbers with their certainties.
    bool EstIdentique(const Parrain& autre) const;
    // Each etymon of `autre`, with its sense and language, is one of this
    // source's (see the containment rule of the assembly).
    bool Contient(const Parrain& autre) const;
};

// The word whose etymology a record of the etymology words gives.
class EtymologieMot : public MotSimple {
public:
    std::uint32_t indexSources = 0;
    Liste<MotSimple> decoupure;
    Liste<Parrain> parrains;
};

// A multi-word group of the file header: its members and the word that
// stands for them. A member that is a placeholder matches any affix; a group
// word that is one stands for the affix matched.
struct GroupeMots {
    Liste<MotSimple> membres;
    MotSimple mot;
};

// One etymology of a word.
struct Etymologie {
    Liste<MotSimple> decoupure;
    Liste<Parrain> parrains;
    Liste<Parrain> parrainsLies;
    std::uint8_t parrainsPropres = 0;
    std::uint32_t cleOrdre = 0;
    std::uint8_t drapeauxMot = 0;
};

// A reference entry of the etymology references: (unused, sources, second
// sources, etymology word).
struct RenvoiEtymologie {
    std::uint32_t numeros[4] = {0, 0, 0, 0};
};

// An etymological remark: its marker and its paragraphs.
struct RemarqueEtymologique {
    bool marque = false;
    Liste<UniChaine> textes;
};

// The predicates of the assembly and the article generators.
bool EstDecoupureAIntervalles(const Etymologie& e);
bool EstDecoupureDeMots(const Etymologie& e);
bool AParrainDAffixes(const Etymologie& e);
bool EstParrainSansTexte(const Etymologie& e);
bool EstEtymonIncertainSansTexte(const Etymologie& e);
bool EstToutIncertain(const Etymologie& e);
inline bool EstAuxiliaire(const Parrain& p)
{
    return p.EstAuxiliaire();
}
inline bool EstFaitDAffixes(const Parrain& p)
{
    return p.EstFaitDAffixes();
}
// Two word lists of the same words, in order.
bool MemesMots(const Liste<MotSimple>& a, const Liste<MotSimple>& b);

// The join of a word and the text that follows it (a prefix and its word):
// see the group entries.
UniChaine JoinsElision(const UniChaine& a, const UniChaine& b);

// The preposition before a name of the language ("d’", "de l’", "de la ",
// "du ") and the borrowing phrase ("emprunt à l’" ...).
UniChaine DonnePrepositionLangue(const Langue& langue, const UniChaine& nom);
UniChaine DonneEmpruntLangue(const Langue& langue, const UniChaine& nom);

}  // namespace diacro
