// The rules keyed by function of a word that takes up an object pronoun of
// its verb («je les ai vus tous», «il leur a parlé à eux deux»): the
// indirect object (256), «tout» with a direct object (255) and a personal
// pronoun complement (284). Settling is always without propagation.

#include "engine/rules/ReprisesDeComplement.h"

#include <cstdint>

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/OutilsReprises.h"
#include "engine/rules/donnees/AccordsReprises.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"

using outils_noeud::AvecNoyau;
using outils_noeud::AvecNoyaux;
using outils_noeud::CommeCoordination;
using outils_noeud::DeCategorie;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_reprises::Designe;
using outils_reprises::GenresPuisNombres;

namespace {

// «tous et toutes»: a coordination of kind 4 of two conjuncts whose head
// words are indefinite adjectives (63).
bool EstTousEtToutes(SArbre* d)
{
    // The count is checked before the two end conjuncts are read, so «tous et toutes» matches
    // while a third conjunct makes the test fail. VerifieAccordRepriseComplement leaves such a
    // pair alone, because its two halves carry different genders on purpose.
    Coordonnant* c = CommeCoordination(d);
    return c != nullptr && c->EstCoordinationDeSorte4() && c->DonneNbCoordonnes() == 2 &&
           EstCategorie(c->DonnePremierCoordonne(), 63) && EstCategorie(c->DonneDernierCoordonne(), 63);
}

// The pronoun's head word is the «vous» a politeness singular may take.
bool EstVousDePolitesse(SArbre* pronom)
{
    return pronom->DonneNoyau()->EstLexie365_1167_366();
}

// An object pronoun that counts: the plural words «nous» and «vous» made
// plural first; its gender and number then read.
void LisPronom(SArbre* pronom, uint16_t& genre, uint16_t& nombre)
{
    // The plural has to be imposed before the two reads below: the caller decides everything on
    // these copies and does not read the pronoun again after settling it.
    if (NoyauEstLexie249_250_882_883(pronom) || NoyauEstLexie365_366_1167_1168(pronom))
        ImposePlurielNecessaire(pronom, 494);
    genre = pronom->DonneGenre();
    nombre = pronom->DonneNombre();
}

// Changes neither word: the callers settle the agreement first, then call this to tell it on d.
void SignaleAccordAvecObjet(SArbre* d, SArbre* objet)
{
    typContexte contexte;
    ComposeDeuxMotsMemeGenreEtNombre(contexte, Designe(d), Designe(objet));
    SignaleAvecValeurs(d, kDeuxMotsMemeGenreEtNombre, 494, contexte);
}

}  // namespace

// Numbers read 1 singular, 2 plural, 3 either; genders 1 masculine, 2 feminine, 3 either. They
// combine as bits, so a nonzero «&» means two words can agree. An open value on a pronoun is
// generally fixed from d in silence, while a change made to d sets «change» and is told at the
// end. Three cases follow: indirect object alone, both pronouns, direct object alone.
void VerifieAccordRepriseComplement(const typCadreNoeud* lien, SArbre* gouverneur)
{
    // The dependant comes from the link, not from a parameter, so a null link ends the rule here.
    SArbre* d = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyaux(gouverneur, d) || EstTousEtToutes(d)) return;
    SArbre* o = Fils(gouverneur, fonction::objetDirect);
    SArbre* i = Fils(gouverneur, 77);
    // The head word is tested first because the category is read straight from o. A direct object
    // that is not one of these pronouns counts as absent, and the indirect object may then decide
    // alone.
    const bool objet = AvecNoyau(o) && (EstPronomPersonnelPluriel(o, 74) || EstPronom148Singulier(o) ||
                                        EstPronom108AvecSingulier(o, 74) || o->DonneCategorie() == 126);
    const bool indirect = AvecNoyau(i) && EstPronomPersonnelPluriel(i, 77);
    if (!objet && !indirect) return;
    const uint16_t gD = d->DonneGenre();
    const uint16_t nD = d->DonneNombre();
    // A pair left at 0 belongs to a pronoun that does not count, and the branches below read just
    // the pairs that were filled.
    uint16_t gO = 0, nO = 0, gI = 0, nI = 0;
    if (objet) LisPronom(o, gO, nO);
    if (indirect) LisPronom(i, gI, nI);
    bool change = false;
    SArbre* nomme = nullptr;
    if (!objet) {
        if (nI != nD) {
            // An open indirect object is taken as plural, and d follows it: with nI 3 and nD 1, i
            // is fixed at 2, then d moves from 1 to 2 and the change is told.
            if (nI == 3) {
                AccordeEnNombre(i, 2, false);
                nI = 2;
            }
            AccordeEnNombre(d, static_cast<uint8_t>(nI), false);
            change = true;
        }
        if (gI != gD) {
            // The gender goes the other way when the pronoun leaves it open: with gI 3 and gD 2, i
            // becomes feminine, d stays as written and this step tells nothing.
            if (gI != 3) {
                AccordeEnGenre(d, static_cast<uint8_t>(gI), false);
                change = true;
            } else {
                AccordeEnGenre(i, static_cast<uint8_t>(gD), false);
            }
        }
        nomme = i;
    } else if (indirect) {
        // The direct object has priority. The numbers must be equal but the genders need only
        // overlap: gO 3 and gD 2 give 2, so o is fixed as feminine and the rule ends with no
        // message, whatever the indirect object is.
        if (nO == nD && (gO & gD) != 0) {
            if (gO == 3) AccordeEnGenre(o, static_cast<uint8_t>(gD), false);
            return;
        }
        // Failing the direct object, d may take up the indirect one. Overlap is enough on both
        // values here, and an ordinary pronoun ends the rule without a message.
        if ((nI & nD) != 0 && (gI & gD) != 0) {
            if (!EstVousDePolitesse(i)) {
                if (gI == 3) AccordeEnGenre(i, static_cast<uint8_t>(gD), false);
                return;
            }
            // A politeness «vous» taken up by a word that is not singular is settled as a true
            // plural, in silence. A singular d does not stop here: it is brought to the direct
            // object instead.
            if (nD != 1) {
                if (gI != gD) AccordeEnGenre(i, static_cast<uint8_t>(gD), false);
                if (nI != nD) AccordeEnNombre(i, 2, false);
                return;
            }
            if (gO == 3)
                AccordeEnGenre(o, static_cast<uint8_t>(gD), false);
            else
                AccordeEnGenre(d, static_cast<uint8_t>(gO), false);
            // With nD 1, nO 2, gO 2, d ends up feminine plural and the message names the direct
            // object.
            AccordeEnNombre(d, static_cast<uint8_t>(nO), false);
            change = true;
        } else {
            // d matches neither pronoun, so it is settled on the direct object before the two
            // pronouns are compared. The comparison uses the values read on entry and wants strict
            // equality: gI 3 against gO 2 already counts as a disagreement.
            const bool accordes = GenresPuisNombres(d, o, true);
            if (nI != nO || gI != gO) {
                // The two pronouns disagree with each other: the direct
                // object's mismatch is told, no change counts.
                SignaleAccordAvecObjet(d, o);
                return;
            }
            change = accordes;
        }
        nomme = o;
    } else {
        // With a direct object alone, an open number on o is closed from d without a message; a
        // fixed one is imposed on d and told.
        if (nO != nD) {
            if (nO == 3) {
                AccordeEnNombre(o, static_cast<uint8_t>(nD), false);
            } else {
                AccordeEnNombre(d, static_cast<uint8_t>(nO), false);
                change = true;
            }
        }
        if (gO != gD) {
            if (gO == 3) {
                AccordeEnGenre(o, static_cast<uint8_t>(gD), false);
            } else {
                AccordeEnGenre(d, static_cast<uint8_t>(gO), false);
                change = true;
            }
        }
        // nD is still the number d had on entry, even if it was just made plural above. With nD 1
        // and nO 2, d is now plural, yet the politeness message is the one shown, and the return
        // keeps the ordinary one from being added.
        if (EstVousDePolitesse(o) && nD == 1) {
            typContexte contexte;
            ComposeRepriseComplementPolitesse(contexte, Designe(d), Designe(o), Designe(o), Designe(d));
            SignaleAvecValeurs(d, kRepriseComplementPolitesse, contexte);
            return;
        }
        nomme = o;
    }
    // Every path that reaches this point has set nomme to the pronoun that decided.
    if (change) SignaleAccordAvecObjet(d, nomme);
}

void VerifieAccordRepriseCOI(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    SArbre* i = Fils(gouverneur, 77);
    if (!AvecNoyau(i)) return;
    // These two categories are left entirely to the reciprocal check, with the indirect object as
    // the other word.
    if (DeCategorie(dependant, {124, 345})) {
        VerifieAccordReciproque(i, dependant, lien);
        return;
    }
    // Past this point the dependant must have category 391 and also pass one of the four tests
    // that follow.
    if (dependant->DonneCategorie() != 391) return;
    if (!EstCategorie(dependant, 109) && !EstCategorie(dependant, 112) && !EstCategorie(dependant, 133) &&
        !EstLexie(dependant, 122))
        return;
    // The antecedent is searched from the indirect object's own link.
    CheminParcours chemin(lien != nullptr ? lien->monPrecedent : nullptr);
    // The path starts from the link before the dependant's, so that i takes its place under the
    // same governor with its own function, 77.
    chemin.Empile(i, 77, 0);
    SArbre* a = ChercheAntecedentRelatif(i, chemin.DonneMaillon());
    // A verb gives no gender or number to agree with, so such an antecedent ends the rule.
    if (!AvecNoyau(a) || a->EstVerbe()) return;
    if (!GenresPuisNombres(dependant, a, false)) return;
    typContexte contexte;
    // The search may give back i itself. When it finds another word, the message names both the
    // pronoun and that antecedent; otherwise the pronoun is enough.
    if (a != i) {
        ComposeRepriseCOIAccordMisPour(contexte, Designe(dependant), Designe(i), Designe(a));
        SignaleAvecValeurs(dependant, kRepriseCOIAccordMisPour, contexte);
        return;
    }
    ComposeRepriseCOIAccord(contexte, Designe(dependant), Designe(i));
    SignaleAvecValeurs(dependant, kRepriseCOIAccord, contexte);
}

// The three steps are not exclusive: none returns, so a dependant that gets the familiar remark
// still goes through the agreement tests after it.
void VerifieRepriseToutCOD(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    SArbre* o = Fils(gouverneur, fonction::objetDirect);
    if (!AvecNoyau(o)) return;
    if (EstCategorie(dependant, 63)) {
        typContexte contexte;
        ComposeToutDevantVerbeFamilier(contexte);
        SignaleAvecValeurs(dependant, kToutDevantVerbeFamilier, contexte);
    }
    if (dependant->DonneCategorie() == 124) VerifieAccordReciproque(o, dependant, lien);
    // The dependant serves for the test alone; the shared step takes its own from the link.
    if (EstGroupeNominalADeterminantPluriel(dependant, false, false)) VerifieAccordRepriseComplement(lien, gouverneur);
}

void VerifieReprisePronomComplement(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* /*dependant*/,
                                    uint8_t /*passe*/)
{
    // The dependant parameter is unused because the shared step reads lien->monNoeud.
    VerifieAccordRepriseComplement(lien, gouverneur);
}
