/*
 * Builds, reads, copies and frees the descriptions of referents. A description owns its two labels
 * and its list of positions, while its node and cell pointers are borrowed and never deleted here.
 * Copying takes two steps: a description is first made with the primary label, then CopieVers
 * fills in the rest. The copy still shares the source's node until CopieDansTas replaces it with
 * one made in the pool given.
 */
#include "engine/parse/Antecedent.h"

#include <cstring>

#include "base/containers/Liste.h"
#include "engine/parse/SArbre.h"

namespace {

// The copier of the kept nodes: the leaf copy that holds nothing of the
// sentence's pools.
SArbre* CopieNoeudDetache(SArbre* arbre, Tas* tas)
{
    return arbre != nullptr ? arbre->CopieDetachee(tas) : nullptr;
}

// The buffer comes from new[], which the delete[] of the destructor and of DefinitTexteSecond
// relies on; a label of 3 bytes takes 4, and an empty label stays distinct from null.
char* CopieTexte(const char* texte)
{
    if (texte == nullptr) return nullptr;
    const std::size_t n = std::strlen(texte);
    char* copie = new char[n + 1];
    std::memcpy(copie, texte, n + 1);
    return copie;
}

}  // namespace

SArbre* (*Antecedent::ourCopieNoeud)(SArbre* arbre, Tas* tas) = &CopieNoeudDetache;

Antecedent::Antecedent(const char* leTexte)
    : drapeaux(kSpeciale), categorieNoeud(0), genre(1), nombre(1), texte(CopieTexte(leTexte)), categorieNoeudSecond(0)
{}

Antecedent::Antecedent(std::uint64_t lesDrapeaux, std::uint16_t laCategorieMot, std::uint32_t leNoMot,
                       std::uint8_t leGenre, std::uint8_t leNombre, std::uint8_t laPersonne, const char* leTexteSecond,
                       const char* leTexte, SArbre* lArbre, CellulePhrase* laCellule, std::int32_t leRang)
    : drapeaux(lesDrapeaux),
      noMot(leNoMot),
      categorieMot(laCategorieMot),
      genre(leGenre),
      genreSecond(leGenre),
      nombre(leNombre),
      nombreSecond(leNombre),
      rangOccurrence(leRang),
      noMotSecond(leNoMot),
      categorieMotSecond(laCategorieMot),
      genreSecondaire(leGenre),
      cellule(laCellule),
      arbre(lArbre),
      personne(laPersonne)
{
    texteSecond = CopieTexte(leTexteSecond);
    try {
        // If this second allocation throws, the destructor will not run for a half-built object,
        // so the first label has to be freed by hand.
        texte = CopieTexte(leTexte);
    } catch (...) {
        delete[] texteSecond;
        throw;
    }
}

Antecedent::~Antecedent()
{
    // The primary label must be null or come from new[] here: AnaphoreCopiee clears a label held
    // in its own buffer before this runs.
    delete[] texte;
    delete[] texteSecond;
    if (positions) {
        for (Cellule* c = positions->Debut; c; c = c->suivant) delete static_cast<NoMotEtPosition*>(c->donnee);
        delete positions;
    }
}

void Antecedent::DefinitTexteSecond(const char* leTexte)
{
    // Copied before the old label is freed, so the argument may be the current label itself, and a
    // failed allocation leaves the description unchanged.
    char* copie = CopieTexte(leTexte);
    delete[] texteSecond;
    texteSecond = copie;
}

std::uint32_t Antecedent::DonneNoMot() const
{
    // With flags 0x20 the second number is returned, with 0x30 the primary one; DonneTexte would
    // give the secondary label in both cases.
    return (ADrapeau(kSecondaire) && !ADrapeau(kSpeciale)) ? noMotSecond : noMot;
}

std::uint16_t Antecedent::DonneCategorieMot() const
{
    return (ADrapeau(kSecondaire) && !ADrapeau(kSpeciale)) ? categorieMotSecond : categorieMot;
}

const char* Antecedent::DonneTexte() const
{
    return ADrapeau(kSecondaire) ? texteSecond : texte;
}

std::uint8_t Antecedent::DonneGenre() const
{
    // Once its bit is set, the resolved gender replaces the primary and the second gender alike,
    // even when it is 0.
    return ADrapeau(kGenreResoluValide) ? genreResolu : genre;
}

std::uint8_t Antecedent::DonneGenreSecond() const
{
    return ADrapeau(kGenreResoluValide) ? genreResolu : genreSecond;
}

std::int32_t Antecedent::PremierePosition() const
{
    if (positions == nullptr || positions->Courant == nullptr) return 0;
    return static_cast<const NoMotEtPosition*>(positions->Courant->donnee)->position;
}

std::int32_t Antecedent::PremierNoMot() const
{
    if (positions == nullptr || positions->Courant == nullptr) return 0;
    return static_cast<const NoMotEtPosition*>(positions->Courant->donnee)->noMot;
}

void Antecedent::AjoutePosition(std::int32_t leNoMot, std::int32_t laPosition)
{
    if (positions == nullptr) positions = new Liste();
    // The current item stays where it was (the first one for a new list).
    Cellule* courant = positions->Courant;
    // The item belongs to this function until the list has taken it, hence the delete when the
    // append throws.
    auto* item = new NoMotEtPosition(leNoMot, laPosition);
    try {
        positions->AjouteFin(item);
    } catch (...) {
        delete item;
        throw;
    }
    positions->Courant = courant ? courant : positions->Debut;
}

std::unique_ptr<Antecedent> Antecedent::Copie() const
{
    auto copie = std::make_unique<Antecedent>(texte);
    CopieVers(*copie);
    return copie;
}

void Antecedent::CopieVers(Antecedent& cible) const
{
    Antecedent* copie = &cible;
    // The target's primary label is left alone, as it may sit in a buffer of the target's holder.
    // The target must have no positions yet, since the loop below appends to them.
    copie->DefinitTexteSecond(texteSecond);
    if (positions != nullptr) {
        Cellule* courant = nullptr;
        for (Cellule* c = positions->Debut; c; c = c->suivant) {
            const auto* item = static_cast<const NoMotEtPosition*>(c->donnee);
            copie->AjoutePosition(item->noMot, item->position);
            // Fin is the item just appended, the twin of the source's current one.
            if (c == positions->Courant) courant = copie->positions->Fin;
        }
        // AjoutePosition made the first item current. For a source A, B, C with B current, this
        // moves the copy to its own B; a source without a current item gives a copy without one.
        // An empty source list leaves the copy with no list, and both read as position 0.
        if (copie->positions != nullptr) copie->positions->Courant = courant;
    }
    // Only plain assignments follow, so an exception can come only from the allocations above.
    copie->drapeaux = drapeaux;
    copie->noMot = noMot;
    copie->categorieNoeud = categorieNoeud;
    copie->categorieMot = categorieMot;
    copie->genre = genre;
    copie->genreSecond = genreSecond;
    copie->genreResolu = genreResolu;
    copie->nombre = nombre;
    copie->nombreSecond = nombreSecond;
    copie->genreAutre = genreAutre;
    copie->nombreAutre = nombreAutre;
    copie->noMotLie = noMotLie;
    copie->valeurSupplementaire = valeurSupplementaire;
    copie->fonction = fonction;
    copie->scoreBase = scoreBase;
    copie->debut = debut;
    copie->fin = fin;
    copie->rangOccurrence = rangOccurrence;
    copie->noMotSecond = noMotSecond;
    copie->categorieMotSecond = categorieMotSecond;
    copie->categorieNoeudSecond = categorieNoeudSecond;
    copie->genreSecondaire = genreSecondaire;
    copie->cellule = cellule;
    copie->arbre = arbre;
    copie->noMotAssocie = noMotAssocie;
    copie->personne = personne;
    copie->position = position;
}

bool Antecedent::EstEgal(const IAntecedentCellule& autre) const
{
    const auto* a = dynamic_cast<const Antecedent*>(&autre);
    if (a == nullptr) return false;
    if (noMot != a->noMot || categorieNoeud != a->categorieNoeud || genre != a->genre || fonction != a->fonction ||
        debut != a->debut)
        return false;
    // Two missing labels are equal, a missing one and a present one are not; strcmp is reached
    // only with both present.
    if (texte == nullptr || a->texte == nullptr) return texte == a->texte;
    return std::strcmp(texte, a->texte) == 0;
}

void Antecedent::CopieDansTas(Tas* tas)
{
    if (arbre == nullptr) return;
    // The former node is just let go, as it belongs to its own pool.
    arbre = ourCopieNoeud ? ourCopieNoeud(arbre, tas) : nullptr;
}
