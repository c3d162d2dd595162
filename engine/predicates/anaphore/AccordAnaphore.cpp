#include "engine/predicates/anaphore/AccordAnaphore.h"

#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/anaphore/CompatibiliteAnaphore.h"
#include "engine/predicates/anaphore/OutilsAnaphore.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"

// The operations of the word and the node under their names here: the
// gender and number of the written form (Mot::DonneGenreForme,
// DonneNombreForme) are Mot::DonneGenre and Mot::DonneNombre, the masks of
// the reading itself; SArbre::AccordeEnGenre and AccordeEnNombre are the
// free AccordeEnGenre and AccordeEnNombre of the agreement settlement;
// SArbre::CopieDansTas is SArbre::DupliqueEnFeuille; the cell's
// CellulePhrase::DonneTexte and RangOccurrence are
// CellulePhrase::CopieTexteEntreJetons and CompteOccurrences; the analyser's
// long-lived pool is its secondary pool, emptied with the sentence like the
// other, the descriptions kept by a cell having their node copied again into
// the cell's pool.

namespace {

using outils_anaphore::Bit;
using outils_anaphore::kAvecMotLie;
using outils_anaphore::kNombreNonCompare;
using outils_noeud::Noyau;

// The detections of the agreement step: a gender, a number that the
// pronoun's form cannot bear.
constexpr uint16_t kDetectionGenre = 22;
constexpr uint16_t kDetectionNombre = 30;
constexpr uint16_t kTypeDetection = 4;
constexpr uint8_t kGraviteDetection = 2;
constexpr int32_t kCategorieDetection = 343;
constexpr uint16_t kDrapeauxDetection = 1;

// The pool in which the propagation and the referent keep their node copies;
// null without an analyser.
Tas* TasDurable()
{
    Analyseur* a = DonneAnalyseurCourant();
    return a != nullptr ? a->DonneTasSecondaire() : nullptr;
}

SArbre* CopieDansTas(SArbre* n)
{
    Tas* tas = TasDurable();
    return n != nullptr && tas != nullptr ? n->DupliqueEnFeuille(tas, false) : nullptr;
}

// The gender of the written form when it is one gender (1 or 2), else 0.
uint8_t GenreFormeFixe(const Mot* mot)
{
    const uint16_t g = mot != nullptr ? mot->DonneGenre() : 0;
    return g == 1 || g == 2 ? static_cast<uint8_t>(g) : 0;
}

// Files detection `numero` on the pronoun: "Si le pronom représente ",
// the label emphasised, ", il doit être au " and the value's word.
void SignaleDiscordance(SArbre* n, const Antecedent* d, uint16_t numero, const char* valeur)
{
    typContexte contexte;
    contexte.AjouteTexte("Si le pronom représente "_mr);
    contexte.AjouteTexte("\vG");
    contexte.AjouteTexte(d != nullptr ? d->DonneTexte() : nullptr);
    contexte.AjouteTexte("\vg");
    contexte.AjouteTexte(", il doit être au "_mr);
    contexte.AjouteTexte(valeur);
    n->SignaleDetection(kTypeDetection, kGraviteDetection, numero, &contexte, kCategorieDetection, kDrapeauxDetection,
                        0);
}

// The description recorded for the pronoun N of head word W in the current
// sentence's list: its start and end tokens are N's and its word number is
// W's. Null when there is none.
Antecedent* DescriptionDuPronom(SArbre* n, const Mot* w)
{
    Analyseur* a = DonneAnalyseurCourant();
    Liste* liste = a != nullptr ? a->DonneAntecedentsPhrase() : nullptr;
    if (liste == nullptr) return nullptr;
    const uint32_t noMot = w->DonneIdentifiant();
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        auto* q = static_cast<Antecedent*>(c->donnee);
        if (q != nullptr && q->debut == n->DonneDebut() && q->fin == n->DonneFin() && q->noMot == noMot) return q;
    }
    return nullptr;
}

}  // namespace

void DecideAccordeGenre(Anaphore* c, SArbre* n, CellulePhrase*)
{
    if (c == nullptr || c->antecedent == nullptr || Noyau(n) == nullptr) return;
    const Antecedent* d = c->antecedent;
    if (d->ADrapeau(Bit(61))) {
        c->regleGenre = 0;
        return;
    }
    const uint16_t nombre = n->DonneNombre();
    if ((nombre == 2 && d->ADrapeau(kAvecMotLie)) || d->categorieNoeud == 276) return;
    if (GenreCompatibleAvecNoeud(c, n, true)) {
        if (!d->ADrapeau(Antecedent::kGenreResoluValide)) return;
        if (d->genreResolu == d->genre && (d->genreSecondaire == 3 || d->genreSecondaire == d->genreResolu)) return;
        if (d->ADrapeau(Bit(39))) return;
    } else if (d->ADrapeau(Bit(39)) && !d->ADrapeau(Antecedent::kSecondaire)) {
        return;
    }
    const uint16_t genre = n->DonneGenre();
    if (d->ADrapeau(Bit(40)) && d->DonneGenre() != 1 && genre == 1) return;
    if (d->ADrapeau(Bit(41)) && d->DonneGenre() != 2 && genre == 2) return;
    if (nombre == 2 && d->nombre == 1 && GenreNoeudAdmis(c, n)) return;
    c->regleGenre = 1;
}

void DecideAccordeNombre(Anaphore* c, SArbre* n)
{
    if (c == nullptr || c->antecedent == nullptr || Noyau(n) == nullptr) return;
    const Antecedent* d = c->antecedent;
    // Every later step writes the flag, so the attribute decides alone.
    if (d->ADrapeau(Bit(61))) {
        c->regleNombre = 0;
        return;
    }
    const uint16_t nombre = n->DonneNombre();
    if (nombre != 1 && nombre != 2) {
        c->regleNombre = 1;
        return;
    }
    const bool reste = nombre == 2 ? d->nombre == 1 && !GenreNoeudAdmis(c, n) : d->nombre == 2;
    if (!reste) {
        c->regleNombre = 0;
        return;
    }
    c->regleNombre = d->ADrapeau(kNombreNonCompare | Bit(32) | Bit(62)) ? 0 : 1;
}

bool AppliqueAntecedent(SArbre* n, Anaphore* c, CellulePhrase* cellule, uint8_t genre, uint8_t nombre)
{
    Mot* w = Noyau(n);
    if (w == nullptr || c == nullptr) return false;
    w->AttacheAnaphore(c);
    // The two cells are linked by the controller when it takes the sentence
    // over: another worker may be linking the same earlier cell.
    if (cellule != nullptr && c->antecedent != nullptr) {
        if (Analyseur* a = DonneAnalyseurCourant()) a->RetientLienCellules(cellule, c->antecedent->cellule);
    }
    PropageResolution(n);
    if (genre == 1 || genre == 2) {
        AccordeEnGenre(n, genre, true);
        if ((w->DonneGenre() & genre) == 0)
            SignaleDiscordance(n, c->antecedent, kDetectionGenre, genre == 2 ? "féminin"_mr : "masculin");
    }
    if (nombre == 1 || nombre == 2) {
        AccordeEnNombre(n, nombre, true);
        if ((w->DonneNombre() & nombre) == 0)
            SignaleDiscordance(n, c->antecedent, kDetectionNombre, nombre == 1 ? "singulier" : "pluriel");
    }
    return true;
}

bool AppliqueGenreAntecedent(SArbre* n, Anaphore* c, CellulePhrase* cellule)
{
    return AppliqueAntecedent(n, c, cellule, GenreAAccorder(n, c), 0);
}

bool AppliqueNombreAntecedent(SArbre* n, Anaphore* c, CellulePhrase* cellule)
{
    if (n == nullptr || c == nullptr) return false;
    const uint8_t nombre = c->nombreDuPronom ? static_cast<uint8_t>(n->DonneNombre()) : NombreAAccorder(n, c);
    return AppliqueAntecedent(n, c, cellule, 0, nombre);
}

bool AppliqueAccordsAntecedent(SArbre* n, Anaphore* c, CellulePhrase* cellule)
{
    if (c == nullptr) return false;
    if (c->regleGenre && c->regleNombre) {
        AppliqueGenreAntecedent(n, c, cellule);
        return AppliqueNombreAntecedent(n, c, cellule);
    }
    if (c->regleGenre) return AppliqueGenreAntecedent(n, c, cellule);
    if (c->regleNombre) return AppliqueNombreAntecedent(n, c, cellule);
    return AppliqueAntecedent(n, c, cellule, 0, 0);
}

bool AccordeAvecProposition(SArbre* n)
{
    Mot* w = Noyau(n);
    if (w == nullptr) return false;
    const uint16_t genre = n->DonneGenre();
    if (genre == 2) return false;
    if (genre == 3) AccordeEnGenre(n, 1, true);
    // Without an analyser there is no clause description to attach.
    Analyseur* a = DonneAnalyseurCourant();
    Anaphore* proposition = a != nullptr ? a->DonneAnaphoreProposition() : nullptr;
    if (proposition != nullptr) {
        w->AttacheAnaphore(proposition);
        PropageResolution(n);
    }
    return true;
}

void PropageResolution(SArbre* n)
{
    Mot* w = Noyau(n);
    Anaphore* c = w != nullptr ? w->DonneAnaphore() : nullptr;
    const Antecedent* d = c != nullptr ? c->antecedent : nullptr;
    if (d == nullptr) return;
    const uint8_t genreForme = GenreFormeFixe(w);
    if (Antecedent* q = DescriptionDuPronom(n, w)) {
        q->drapeaux |= Antecedent::kSecondaire;
        if (d->ADrapeau(Antecedent::kSpeciale)) {
            q->drapeaux |= Antecedent::kSpeciale;
            return;
        }
        const uint16_t categorie = d->DonneCategorieMot();
        if (categorie == 113 || categorie == 148) q->drapeaux |= Bit(34);
        q->DefinitTexteSecond(d->DonneTexte());
        q->noMotSecond = d->DonneNoMot();
        q->categorieMotSecond = categorie;
        q->categorieNoeudSecond = Antecedent::kSansCategorieNoeud;
        const auto genreNoeud = static_cast<uint8_t>(n->DonneGenre());
        if (d->ADrapeau(kAvecMotLie)) {
            q->genreSecondaire = d->ADrapeau(Bit(39)) ? genreNoeud : d->DonneGenre();
            q->drapeaux |= kAvecMotLie;
        } else if (d->ADrapeau(Antecedent::kSecondaire)) {
            q->genreSecondaire = d->genreSecondaire;
        } else if (d->ADrapeau(Bit(39))) {
            q->genreSecondaire = genreNoeud;
        } else {
            q->genreSecondaire = d->genre;
        }
        if (c->regleNombre) q->nombre = q->nombreSecond = d->nombre;
        q->drapeaux |= d->drapeaux;
        q->genreResolu = genreForme != 0 ? genreForme : d->DonneGenre();
        q->drapeaux |= Antecedent::kGenreResoluValide;
        q->arbre = CopieDansTas(c->DonneArbre());
        q->rangOccurrence = d->rangOccurrence;
    }
    // The candidates of the current sentence are these descriptions, each
    // wrapped at distance 0: the resolved gender is written on them.
    Analyseur* a = DonneAnalyseurCourant();
    Liste* liste = a != nullptr ? a->DonneAntecedentsPhrase() : nullptr;
    if (liste == nullptr) return;
    const uint32_t noMot = d->DonneNoMot();
    const uint8_t genre = d->DonneGenre();
    for (Cellule* k = liste->Debut; k != nullptr; k = k->suivant) {
        auto* e = static_cast<Antecedent*>(k->donnee);
        if (e == nullptr || e->DonneNoMot() != noMot || e->DonneGenre() != genre || e->ADrapeau(kAvecMotLie)) continue;
        e->genreResolu = genreForme != 0 ? genreForme : e->DonneGenre();
        e->drapeaux |= Antecedent::kGenreResoluValide;
    }
}

void DonneReferentDeNoeud(SArbre* n, const MaillonParcours* lien, uint32_t* noMot, uint16_t* categorieMot,
                          uint16_t* categorieNoeud, uint64_t* drapeaux, SArbre** copie, char** texte,
                          Anaphore** attache)
{
    Mot* w = Noyau(n);
    if (w == nullptr) return;
    SArbre* k = DonneControleurNoeud(n, lien != nullptr ? lien->parent : nullptr);
    Anaphore* c = w->DonneAnaphore();
    if (attache != nullptr) *attache = c;
    Mot* tk = Noyau(k);
    if (tk == nullptr || tk->DonneIdentifiant() == w->DonneIdentifiant()) {
        if (tk != nullptr && drapeaux != nullptr) *drapeaux |= Antecedent::kSecondaire;
        if (c == nullptr || c->antecedent == nullptr) {
            if (copie != nullptr) *copie = CopieDansTas(n);
            return;
        }
        const Antecedent* d = c->antecedent;
        if (d->ADrapeau(Antecedent::kSpeciale)) {
            if (drapeaux != nullptr) *drapeaux |= Antecedent::kSpeciale | Antecedent::kSecondaire;
            return;
        }
        if (noMot != nullptr) *noMot = d->ADrapeau(Antecedent::kSecondaire) ? d->noMotSecond : d->noMot;
        if (categorieMot != nullptr) *categorieMot = d->DonneCategorieMot();
        if (categorieNoeud != nullptr) *categorieNoeud = d->categorieNoeud;
        const char* label = d->DonneTexte();
        if (texte != nullptr && label != nullptr) *texte = std::strcpy(new char[std::strlen(label) + 1], label);
        if (copie != nullptr) *copie = c->DonneArbre();
        return;
    }
    if (noMot != nullptr) *noMot = static_cast<uint32_t>(tk->DonneNoLexie());
    if (categorieMot != nullptr) *categorieMot = tk->DonneCategorie();
    if (categorieNoeud != nullptr) *categorieNoeud = k->DonneCategorie();
    if (drapeaux != nullptr) *drapeaux |= Antecedent::kSecondaire;
    if (copie != nullptr) *copie = CopieDansTas(k);
    if (texte != nullptr) *texte = DonneTexteNoeud(k, nullptr, nullptr, false);
}

bool EstCandidatDuLien(Anaphore* c, const MaillonParcours* lien, CellulePhrase* cellule)
{
    SArbre* n = lien != nullptr ? lien->noeud : nullptr;
    Mot* w = Noyau(n);
    if (w == nullptr || c == nullptr || c->antecedent == nullptr) return false;
    const Antecedent* d = c->antecedent;
    if (d->DonneNoMot() != w->DonneIdentifiant() || c->distance != 0) return false;
    const int debut = n->DonneDebutNoyau();
    const int fin = n->DonneFinNoyau();
    if ((d->debut == debut && d->fin == fin) || (d->debut == n->DonneDebut() && d->fin == n->DonneFin())) return true;
    // The same text met as often before it in the cell: the description
    // stands for this word when its secondary description applies.
    if (cellule == nullptr) return false;
    char* texte = cellule->CopieTexteEntreJetons(debut, fin);
    int depuis = debut;
    if (texte != nullptr && *texte == 0 && debut > 0) {
        delete[] texte;
        depuis = debut - 1;
        texte = cellule->CopieTexteEntreJetons(depuis, fin);
    }
    const int rang = texte != nullptr ? cellule->CompteOccurrences(texte, depuis) : 0;
    delete[] texte;
    return rang == d->rangOccurrence && d->ADrapeau(Antecedent::kSecondaire);
}
