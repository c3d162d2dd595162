/*
 * Small queries and edits on parse nodes for the grammar rules. Most go through AvecNoyau before
 * touching a head word, and the two insertions share CopieMotDe, which allocates in the target
 * word's pool. A null node or missing word gives a neutral answer: 0, false, null or an empty
 * text.
 */
#include "engine/parse/NoeudsRegles.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

bool AvecNoyau(const SArbre* n)
{
    return n != nullptr && n->DonneNoyau() != nullptr;
}

// A copy of the other node's head word in the pool of the target word's.
Mot* CopieMotDe(Mot* cible, SArbre* autre)
{
    if (cible == nullptr || !AvecNoyau(autre) || cible->DonneTasMot() == nullptr) return nullptr;
    return autre->DonneNoyau()->Duplique(cible->DonneTasMot());
}

}  // namespace

uint16_t DonneSexe(SArbre* noeud, uint16_t trait)
{
    if (!AvecNoyau(noeud) || !noeud->DonneNoyau()->ATraitSemantique(trait)) return 0;
    if (const uint16_t valeur = noeud->DonneNoyau()->DonneValeurTrait(trait); valeur != 0) return valeur;
    const uint16_t genre = noeud->DonneGenre();
    // Genders are compared as exact values: a mask of both, 3, matches neither and ends at 1389
    // below.
    if ((trait == 1466 || trait == 1508 || trait == 1509) && (genre == 1 || genre == 2)) return 1389;
    return genre == 1 ? 1387 : genre == 2 ? 1388 : 1389;
}

std::string DonneTexteValeurNombre(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return {};
    const int64_t v = noeud->DonneValeurNombre();
    // Absence is a reserved value and not zero, so a node worth 0 gives the text "0".
    return v == SArbre::kSansValeur ? std::string() : std::to_string(v);
}

bool InsereCopieMotAuNoyau(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud)) return false;
    Mot* copie = CopieMotDe(noeud->DonneNoyau(), autre);
    if (copie == nullptr) return false;
    noeud->DonneNoyau()->MetsMotLie(copie);
    return true;
}

bool InsereCopieMotDevant(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr) return false;
    SArbre* premier = noeud->DonnePremierNoeud();
    if (!AvecNoyau(premier)) return false;
    Mot* copie = CopieMotDe(premier->DonneNoyau(), autre);
    if (copie == nullptr) return false;
    copie->MetsIndicateurs(0x800000, true);
    premier->DonneNoyau()->MetsMotLie(copie);
    return true;
}

bool GenreParAnaphoreDiffere(SArbre* cod, SArbre* participe)
{
    if (!AvecNoyau(cod) || participe == nullptr || cod->DonneNoyau()->DonneAnaphore() == nullptr) return false;
    const uint16_t genre = cod->DonneGenre();
    // With an initial gender of 1 and a present one of 2, a participle of gender 1 answers true
    // and one of gender 2 false.
    return genre != cod->DonneNoyau()->DonneGenreInitial() && participe->DonneGenre() != genre;
}

bool TransmetLienAttribut(SArbre* gouverneur, SArbre* attribut, uint16_t code, const typLien* lien)
{
    return attribut != nullptr && attribut->TransmetLien(gouverneur, code, lien);
}

const typLien* DonneLienRacine(const typLien* lien)
{
    while (lien != nullptr && lien->monLienParent != nullptr) lien = lien->monLienParent;
    return lien;
}

bool PremierFilsDroitSatisfait(SArbre* noeud, bool (*predicat)(SArbre*))
{
    SArbre* fils = noeud != nullptr ? noeud->DonneFilsDroitDeRang(1) : nullptr;
    return fils != nullptr && fils->PremierNoeudSatisfait(predicat);
}

bool EstCoordinationGenreMixte(SArbre* noeud)
{
    if (noeud == nullptr || !noeud->EstCoordination()) return false;
    auto* c = static_cast<Coordonnant*>(noeud);
    if (c->DonneIndiceCoordonne() != -1 || c->DonneNbCoordonnes() < 2) return false;
    // Starts with both gender bits and keeps those every conjunct has: 1 and 2 leave 0, so mixed,
    // while 1 and 3 leave 1. Children of other functions do not count.
    uint16_t commun = 3;
    const typFils* f = c->DonneEntrees();
    for (int i = 0; i < c->DonneNbFils(); ++i)
        if (f[i].maFonction == fonction::conjoint && f[i].monFils != nullptr) commun &= f[i].monFils->DonneGenre();
    return commun == 0;
}

SArbre* ChercheFilsFinalSatisfaisant(SArbre* noeud, bool (*predicat)(SArbre*))
{
    if (noeud == nullptr || predicat == nullptr) return nullptr;
    const typFils* f = noeud->DonneEntrees();
    // The first entry without the flag ends the scan, even if earlier ones carry it; a flagged
    // entry without a child is merely passed over.
    for (int i = noeud->DonneNbFils() - 1; i >= 0 && f[i].A(typFils::kQuatriemeDrapeau); --i)
        if (f[i].monFils != nullptr && predicat(f[i].monFils)) return f[i].monFils;
    return nullptr;
}

bool UnMotEntreSatisfait(SArbre* noeud, bool (*predicat)(Mot*), int32_t premier, int32_t dernier)
{
    if (noeud == nullptr || predicat == nullptr) return false;
    Mot* mot = noeud->DonneNoyau();
    // The end is exclusive, hence the minus one: a word from 4 to 6 covers tokens 4 and 5 and fits
    // [4, 5].
    if (mot != nullptr && mot->DonneDebut() >= premier && mot->DonneFin() - 1 <= dernier && predicat(mot)) return true;
    const typFils* f = noeud->DonneEntrees();
    for (int i = 0; i < noeud->DonneNbFils(); ++i) {
        SArbre* fils = f[i].monFils;
        // An entry may point back to the node itself; following it would recurse without end.
        if (fils == nullptr || fils == noeud) continue;
        // A child that overruns the range is skipped with its whole subtree, even if some words
        // below it would fit.
        if (fils->DonneDebut() >= premier && fils->DonneFin() - 1 <= dernier &&
            UnMotEntreSatisfait(fils, predicat, premier, dernier))
            return true;
    }
    return false;
}
