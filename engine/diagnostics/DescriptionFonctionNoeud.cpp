#include "engine/diagnostics/DescriptionFonctionNoeud.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/EcrisFormeMot.h"
#include "engine/diagnostics/TableDescriptionsFonctions.h"
#include "engine/parse/NoeudRepresente.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexteFonction.h"

namespace {

// The clause a verbal node heads, after "noyau de la ".
void AjouteProposition(SArbre* n, uint16_t modes, typContexteFonction& c)
{
    const uint16_t categorie = n->DonneCategorie();
    if (categorie == 515) {
        c.AjouteTexte("sous-phrase corrélative"_mr);
    } else if (categorie == 342) {
        c.AjouteTexte("prop. incidente");
    } else if (EstPropositionRelative(n)) {
        c.AjouteTexte("prop. relative");
        if (modes == 16) c.AjouteTexte(" infinitive");
    } else if (modes == 16) {
        c.AjouteTexte("prop. infinitive");
    } else if (modes == 32) {
        c.AjouteTexte("prop. participiale");
    } else if (n->AMarque(0x800)) {
        c.AjouteTexte("prop. interrogative");
    } else {
        c.AjouteTexte("proposition");
    }
}

// The note of a pronoun that stands for a node: the subject a singular
// imperative leaves understood, else the antecedent when it is worth
// showing. Only a word of byte indicator 16 or a personal pronoun gets it,
// never a relative pronoun (category 130); the apparent antecedent of the
// anaphora record is not noted.
void AjouteNotePronom(SArbre* n, const typLien* lien, uint16_t fonction, typContexteFonction& c)
{
    Mot* tete = n->DonneNoyau();
    if (!tete->AIndicateursOctet(16) && !tete->EstCategorie108Ou146A150()) return;
    if (tete->EstCategorie(130, false)) return;
    if (lien->monLienParent == nullptr || fonction == 1) return;
    SArbre* a = ResousNoeudRepresente(n, lien->monLienParent);
    if (a == nullptr || a == n) return;
    const Mot* teteA = a->DonneNoyau();
    if ((tete->EstLexie(lexie::nousClitique) || tete->EstLexie(365)) && teteA != nullptr &&
        (teteA->EstLexie(lexie::nousSujet) || teteA->EstLexie(lexie::vousSujet)))
        return;
    SArbre* mots = a->DonneNoeudDesFils();
    if (mots == nullptr) mots = a;
    if (a->EstVerbe() && a->DonneModes() == 8) {
        if (a->DonneNombre() == 1) {
            c.AjouteTexte("; mis pour ").AjouteTexte("«"_mr).AjouteTexte("tu").AjouteTexte("»"_mr);
            c.AjouteTexte(", sujet sous-entendu de ").DesigneMot(mots).EcrisMotDesigne(6);
        }
        return;
    }
    if (EstAntecedentAMontrer(n, a)) c.AjouteTexte("; mis pour ").DesigneMot(mots).EcrisMotDesigne(4);
}

}  // namespace

void DecrisFonctionNoeud(SArbre* noeud, const typLien* lien, Tas* tas)
{
    if (noeud == nullptr || lien == nullptr || tas == nullptr) return;
    Mot* tete = noeud->DonneNoyau();
    if (tete == nullptr) return;
    const uint16_t fonction = lien->maFonction;
    if (fonction == 10) return;
    typContexteFonction c;
    const bool verbe = noeud->EstVerbe();
    const uint16_t modes = verbe ? noeud->DonneModes() : 0;
    if (noeud->EstCoordination() || noeud->DonneFilsDeFonction(99) != nullptr ||
        noeud->DonneFilsDeFonction(12) != nullptr)
        c.AjouteTexte("élément coordonné; "_mr);
    if (verbe && !EstSegmentInfinitif(noeud) && fonction != 222) {
        c.AjouteTexte("noyau de la ");
        AjouteProposition(noeud, modes, c);
        if (fonction != 0) c.AjouteTexte("; ");
    }
    // Builders rely on the governor: a node without a parent link gets none,
    // except the root.
    if (lien->monLienParent != nullptr || fonction == 0)
        if (const DecrisFonction decris = DonneDecrisFonction(fonction)) decris(lien, &c, fonction);
    AjouteNotePronom(noeud, lien, fonction, c);
    if (char** textes = c.DonneTextes(tas, tete->DonneDescriptionFonction())) tete->MetsDescriptionFonction(textes);
}
