// The number checks between two nodes and the number of a numeral
// (AccordsEtMessagesPartages.h).

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/donnees/TextesAccords.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

namespace {

using outils_noeud::AvecNoyau;
using outils_noeud::EstLexie;

// A plural salutation of a letter (lexeme 515) starting the sentence before
// a single first name (semantic trait 1783) that ends it, or is followed by
// a comma that ends it.
bool EstAppelDeLettreAUnPrenom(SArbre* a, SArbre* b, uint16_t na)
{
    if (na != 2 || !EstLexie(a, lexie::cher) || !a->EstEnDebutDePhrase()) return false;
    if (!b->DonneNoyau()->ATraitSemantique(1783) || b->EstCoordination()) return false;
    return b->EstEnFinDePhrase() || EstSuiviDeVirguleFinale(b);
}

// A coordination that presents one of its conjuncts: its number is that
// conjunct's, not the whole's.
bool PresenteUnCoordonne(SArbre* n)
{
    return n->EstCoordination() && static_cast<Coordonnant*>(n)->DonneCoordonneCourant() != nullptr;
}

// A head word written with a figure («2D», «MP3», «x86»): it has no plural
// form and is written the same whatever the number of its noun («des
// dessins 2D»), so no number is fixed to disagree with.
bool EcritAvecChiffre(SArbre* n)
{
    const char* forme = n->DonneNoyau()->DonneForme();
    for (const char* c = forme; c != nullptr && *c != 0; ++c)
        if (*c >= '0' && *c <= '9') return true;
    return false;
}

bool EstLexie250Ou882(SArbre* n)
{
    return EstLexie(n, lexie::nousSujet) || EstLexie(n, lexie::nousTonique);
}

}  // namespace

void VerifieAccordEnNombre(SArbre* a, SArbre* b, bool propres, bool& change)
{
    change = false;
    if (!AvecNoyau(a) || !AvecNoyau(b)) return;
    const uint16_t na = propres ? a->DonneNombre() : DonneNombreAccordFixe(a);
    const uint16_t nb = propres ? b->DonneNombre() : DonneNombreAccordFixe(b);
    // A node without any number has nothing to agree with.
    if (na == nb || na == 0 || nb == 0) return;
    if (na == 3) {
        AccordeEnNombre(a, static_cast<uint8_t>(nb), true);
        return;
    }
    if (nb == 3) {
        if (!EstAppelDeLettreAUnPrenom(a, b, na)) {
            // B is not settled from one conjunct of A: the next conjunct
            // would then disagree with it.
            if (!PresenteUnCoordonne(a)) AccordeEnNombre(b, static_cast<uint8_t>(na), true);
            return;
        }
        AccordeEnNombre(a, 1, true);
        AccordeEnNombre(b, 1, true);
        typContexte contexte;
        ComposeAppelLettreSingulier(contexte, a->DonneNoeudDesFils(), b->DonneNoeudDesFils());
        SignaleAvecValeurs(a, kAppelLettreSingulier, contexte);
        return;
    }
    if (a->EstNombreVariable()) {
        if (NoyauEstLexie506Ou356(a)) {
            AccordeEnNombre(a, static_cast<uint8_t>(nb), true);
        } else if (!NoyauEstLexie863SansComplementDroit(a, false)) {
            AccordeEnNombre(a, static_cast<uint8_t>(nb), false);
            change = true;
        } else {
            typContexte contexte;
            ComposeSiNecessaire(contexte, b->DonneNoeudDesFils());
            ValeursDetection v = kSiNecessaire;
            v.extra = na == 1 ? 10 : 0;
            SignaleAvecValeurs(a, v, contexte);
        }
        return;
    }
    if (EstLexie250Ou882(a) && EstLexie250Ou882(b)) return;
    if (EcritAvecChiffre(a)) return;
    typContexte contexte;
    ComposeIncompatiblesEnNombre(contexte, a->DonneNoeudDesFils(), na == 1 ? "singulier" : "pluriel",
                                 b->DonneNoeudDesFils());
    SignaleAvecValeurs(a, kIncompatiblesEnNombre, ChoisitCategorieDesaccordGenre(a, b), contexte);
}

void VerifieAccordGenreNombre(SArbre* a, SArbre* b, bool& nombreChange, bool& genreChange)
{
    if (!AvecNoyau(a)) return;
    if ((a->DonneGenre() & 1) != 0 && (a->DonneNombre() & 1) != 0) {
        AccordeEnNombre(a, 1, false);
        AccordeEnGenre(a, 1, false);
        return;
    }
    VerifieAccordEnNombre(a, b, true, nombreChange);
    VerifieGenresCompatibles(a, b, true, genreChange);
}

uint8_t AccordeNombreNumeral(SArbre* numeral)
{
    const Mot* m = outils_noeud::Noyau(numeral);
    if (m == nullptr) return 0;
    uint8_t nombre = 0;
    if (m->EstCategorie(76, false)) return 2;
    if (m->EstCategorie(71, false))
        nombre = numeral->DonneValeurNombre() <= 1 ? 1 : 2;
    else if (m->EstCategorie(69, false))
        nombre = m->EstLexie(lexie::zero) || m->EstLexie(lexie::unNombre) ? 1 : 2;
    else
        return 0;
    AccordeEnNombre(numeral, nombre, true);
    return nombre;
}

void ImposePlurielNecessaire(SArbre* noeud, int32_t categorie)
{
    if (!AvecNoyau(noeud)) return;
    const bool pronom = NoyauEstLexie249_250_882_883(noeud) || NoyauEstLexie365_366_1167_1168(noeud);
    if (!pronom && !(noeud->EstVerbe() && noeud->DonneModes() == 8 && noeud->DonneNombre() == 2)) return;
    if ((EstLexie(noeud, lexie::nousMeme) || EstLexie(noeud, lexie::vousMeme)) && noeud->DonneNombre() == 1) {
        AccordeEnNombre(noeud, 2, false);
        typContexte contexte;
        ComposePlurielNecessaire(contexte, noeud->DonneNoeudDesFils());
        SignaleAvecValeurs(noeud, kPlurielNecessaire, categorie, contexte);
        return;
    }
    noeud->ImposeNombreOctet(2);
}
