// The commas of complements and letter headings: the comma after a
// complement placed before its verb, around a detached construction, after
// the salutation of a letter, and the usage checks that the same links
// carry (a «pas» made redundant by «ni», «très» or «super» between the
// auxiliary and the participle). Every required comma goes through the
// rules' SignaleVirgulesRequises (number 342, the reason selecting its
// text); most of them follow the setting alerterVirgulesManquantes (0 none,
// 1 the clear cases, 2 also the doubtful ones).

#include "engine/rules/VirgulesComplements.h"
#include "engine/rules/VirgulesRequises.h"

#include <cstdint>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/FormulesEtAdresses.h"
#include "engine/rules/MajusculesDeDeference.h"
#include "engine/rules/PleonasmesAdverbe.h"
#include "engine/rules/donnees/ComplementsEtRepetitions.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

using namespace outils_noeud;

namespace {

constexpr uint16_t kNumeroVirgule = 342;
// The reasons of the required comma (its text).
constexpr uint8_t kRaisonApresConjonction = 10;
constexpr uint8_t kRaisonConstructionApposee = 21;
constexpr uint8_t kRaisonFormuleAppel = 2;
constexpr uint8_t kRaisonComplementInitial = 3;
constexpr uint8_t kRaisonComplementInitialCourt = 28;
constexpr uint8_t kRaisonProposition = 4;
constexpr uint8_t kRaisonComplementDetache = 5;

// Modes of the verb.
constexpr uint16_t kImperatif = 8;
// Modes are bits that can be set together: a test with & accepts a verb that has the mode among
// others, while == requires that mode alone.
constexpr uint16_t kInfinitif = 16;
constexpr uint16_t kParticipePresent = 32;

void VirguleRequise(SArbre* n, bool avant, bool apres, int32_t categorie, uint8_t raison, uint8_t gravite)
{
    DonneServicesReglesPhrase().SignaleVirgulesRequises(n, avant, apres, kNumeroVirgule, categorie, raison, gravite);
}

bool MotEstVirguleAvant(Mot* mot, void* /*argument*/)
{
    return MotEstVirgule(mot);
}

bool AutreLecturePrepositionOuConjonction(Mot* mot, void* /*argument*/)
{
    return MotEstPrepositionOuConjonctionAdmise(mot);
}

// A proper noun of trait 1301 (also read as 68) before «voyons» without
// subject.
bool EstNomPropre1301PuisImperatif361(SArbre* g, SArbre* m)
{
    const Mot* mot = Noyau(m);
    if (mot == nullptr || !mot->ATrait(1301) || !mot->ExisteAutreLectureDeCategorie(68)) return false;
    if (!AvecNoyau(g) || !SArbre::Precede(m, g) || !EstLexie(g, lexie::voir)) return false;
    // Persons are bits too: == 1 wants the first person and no other, whereas the & 2 used for
    // «dire» below accepts a form that can also be another person.
    return g->DonneModesVerbe() == kImperatif && g->DonnePersonnes() == 1 && g->DonneNombre() == 2 &&
           Fils(g, fonction::sujet) == nullptr;
}

// «dire» at the second person with «donc» before it, or marked as an
// incidental clause at the start.
bool EstLexie613AvecFils59(SArbre* g)
{
    if (!EstLexie(g, lexie::dire) || (g->DonnePersonnes() & 2) == 0) return false;
    const bool donc = EstLexie(FilsGauche(g, 59), lexie::donc);
    // «donc» is enough by itself. Without it, mark 0x100000 is needed together with either mark
    // 0x200000 or a position at the start of the sentence.
    return donc ||
           ((g->DonneMarques() & 0x100000) != 0 && ((g->DonneMarques() & 0x200000) != 0 || g->EstEnDebutDePhrase()));
}

// A time complement right before a subject of trait 1107 alone.
bool EstComplementTemps1664AvantSujet1107(SArbre* m, SArbre* sujet)
{
    if (!AvecNoyaux(m, sujet)) return false;
    if (!ATraitSemantique(m, 1664) && !EstLexie(m, 771)) return false;
    return ATrait(sujet, 1107) && sujet->SansFilsSignificatif(false) && FinitOuCommence(m, sujet);
}

// The complement M at the start of the clause of G that the comma may
// follow.
bool ComplementInitialSansVirgule(SArbre* g, SArbre* m, SArbre* s, const typCadreNoeud* lien)
{
    if (!EstSansVirguleFinale(m)) return false;
    // M need not open the sentence itself: a left child of G may stand before it, provided that
    // child opens the sentence and M adjoins it. Function 97 is looked up only when there is no
    // child of function 69.
    SArbre* avant = FilsGauche(g, 69);
    if (avant == nullptr) avant = FilsGauche(g, 97);
    if (!m->EstEnDebutDePhrase() && !(avant != nullptr && avant->EstEnDebutDePhrase() && FinitOuCommence(avant, m)))
        return false;
    // A subject, when there is one, must stand between M and the verb and adjoin M. An inverted
    // subject therefore ends here and is left to the second half of the caller.
    if (s != nullptr && !(SArbre::Precede(s, g) && FinitOuCommence(m, s))) return false;
    if ((g->DonneMarques() & 0x1000) != 0 || (lien->mesDrapeaux & 0x0001) != 0) return false;
    const Mot* mot = m->DonneNoyau();
    if (EstCategoriePronomRelatif(mot->DonneCategorie())) return false;
    if ((m->DonneMarques() & (0x800 | 0x10000)) != 0) return false;
    if ((g->DonneModesVerbe() & kParticipePresent) != 0) return false;
    if (m->DonneCategorie() == 33 || mot->ATrait(1365)) return false;
    if (m->AAutreLectureMemeEtendue(&AutreLecturePrepositionOuConjonction, nullptr)) return false;
    // The trait test comes first so that the two searches for set phrases run only for words that
    // can open one.
    if ((mot->ATrait(1096) || mot->ATrait(1301)) &&
        (EstNomPropre1301PuisImperatif361(g, m) || EstLexie613AvecFils59(g)))
        return false;
    // Short complements are exempt when their word can also be read in category 4, or when they
    // are a repeatable adverb before a verb that is infinitive only. The limit is strict: a count
    // of 2 can be exempt, a count of 3 cannot.
    if (m->NonAnalyseDansSousArbreBis() < 3 &&
        (mot->ExisteAutreLectureDeCategorie(4) || (g->DonneModesVerbe() == kInfinitif && EstAdverbeRepetable(m))))
        return false;
    if (s != nullptr && FinitOuCommence(m, s) && EstComplementTemps1664AvantSujet1107(m, s->DonnePremierNoeud()))
        return false;
    return true;
}

}  // namespace

// The two halves are independent, and a setting of 0 stops both. The conditions of the first are
// tested on the link's node M, but the comma is reported on D.
void SignaleVirguleApresComplementInitial(SArbre* g, SArbre* d, const typCadreNoeud* lien)
{
    if (lien == nullptr || !AvecNoyaux(g, d) || !AvecNoyau(lien->monNoeud) || AlerteVirgules() == 0) return;
    SArbre* m = lien->monNoeud;
    SArbre* s = Fils(g, fonction::sujet);
    if (ComplementInitialSansVirgule(g, m, s, lien)) {
        const uint16_t modes = g->DonneModesVerbe();
        // Any one of the three conditions gives the firm message: a count of 4, a verbal
        // complement, or a verb whose modes include imperative or infinitive. A non-verbal
        // complement of count 3 before a verb with neither mode falls to the weak message, and
        // gets none at all if it is of category 35 or 36 with trait 2129.
        if (d->NonAnalyseDansSousArbreBis() >= 4 || d->EstVerbe() || (modes & (kImperatif | kInfinitif)) != 0) {
            VirguleRequise(d, false, true, 592, kRaisonComplementInitial, 2);
        } else if (!((EstCategorie(d, 35) || EstCategorie(d, 36)) && ATrait(d, 2129))) {
            VirguleRequise(d, false, true, 592, kRaisonComplementInitialCourt, 0);
        }
    }
    // A comma between the initial complement and the verb whose subject
    // follows it.
    if (!d->EstEnDebutDePhrase() || (d->DonneMarques() & 0x100000) == 0 || s == nullptr) return;
    SArbre* objet = FilsDroit(g, fonction::objetDirect);
    // Inversion is recognised by position: the subject starts exactly where the head of the verb,
    // or that of its direct object, ends. With the head ending at 4, a subject starting at 4
    // qualifies and one starting at 5 does not, unless the object's head ends there.
    const bool apresVerbe =
        s->DonneDebut() == g->DonneFinNoyau() || (objet != nullptr && s->DonneDebut() == objet->DonneFinNoyau());
    if (!apresVerbe || (g->DonneMarques() & 0x1000) != 0) return;
    for (int i = 0; i < g->DonneNbFils(); ++i) {
        // One child placed before the verb that passes this test is enough to drop the message;
        // the child's function takes part in the decision.
        const typFils& e = g->DonneEntrees()[i];
        if (SArbre::Precede(e.monFils, g) && EstAvantHorsPronomEtFonctions47a49Ni187(e.monFils, d, e.maFonction))
            return;
    }
    if (NoyauATraitParmi1272_1277_1278_1279_2057(g)) return;
    typContexte c;
    ComposeVirguleSujetInverse(c, g->DonneNoeudDesFils());
    DonneServicesReglesPhrase().SignaleSurVirgulesExtremes(d, false, true, kVirguleSujetInverse.type,
                                                           kVirguleSujetInverse.gravite, kVirguleSujetInverse.numero,
                                                           &c, kVirguleSujetInverse.categorie, 0);
}

void VerifieComplementAdverbial(const typCadreNoeud* /*cadre*/, SArbre* g, SArbre* d, uint8_t octet)
{
    if (!AvecNoyaux(g, d)) return;
    // Only this first part depends on the pass and on the setting.
    if (octet != 0 && AlerteVirgules() >= 2 && EstCategorie(g, 157) &&
        (d->DonneCategorie() == 21 || EstLexie(d, lexie::non) || EstLexie(d, lexie::aussi) || EstLexie(d, 813)) &&
        PeutRecevoirVirguleAvant(g))
        VirguleRequise(g, true, false, 587, kRaisonApresConjonction, 2);
    // This part runs in every pass and at every setting, as it concerns a superfluous word and not
    // a comma: the «pas» is marked for deletion, then reported.
    if (g->DonneCategorie() == 168 && EstLexie(d, lexie::pas) && EstLexie(FilsGauche(d, 23), 813)) {
        d->DonneNoyau()->MarqueASupprimer();
        typContexte c;
        ComposePasAvecNi(c);
        SignaleAvecValeursListe2(d, kPasAvecNi, c);
    }
}

void VerifieVirguleConstructionApposee(const typCadreNoeud* /*cadre*/, SArbre* g, SArbre* d, uint8_t /*octet*/)
{
    // The weight limit is inclusive: 70 goes on, 69 stops.
    if (!AvecNoyaux(g, d) || g->DonnePoids() < 70) return;
    const uint8_t alerte = AlerteVirgules();
    // At setting 1 only category 260 counts as a clear case; from 2 upwards the category no longer
    // matters. Each side is asked for according to its own test, so one call can cover both
    // commas.
    if (alerte > 1 || (alerte == 1 && d->DonneCategorie() == 260))
        VirguleRequise(d, PeutRecevoirVirguleAvant(d), EstSansVirguleFinale(d), 594, kRaisonConstructionApposee, 2);
}

void VerifieFormuleAppel(const typCadreNoeud* cadre, SArbre* g, SArbre* d, uint8_t /*octet*/)
{
    if (cadre == nullptr || !AvecNoyaux(g, d)) return;
    // A predecessor link with a non-zero function means that the formula is embedded in something
    // larger: only D's form is checked, with the flag false, and neither the one-line check nor
    // the comma follows.
    if (cadre->monPrecedent != nullptr && cadre->monPrecedent->maFonction != 0) {
        VerifieFormeAbregeeAdresseeAuLecteur(d, false);
        return;
    }
    VerifieFormeAbregeeAdresseeAuLecteur(d, true);
    VerifieFormeAbregeeAdresseeAuLecteur(g, true);
    // L is whichever of the two starts later, G if they start together, so that the comma falls
    // after the last part of the salutation whatever the order of the link.
    SArbre* l = g->DonneDebut() >= d->DonneDebut() ? g : d;
    SignaleFormuleAppelSurUneLigne(l);
    if (AlerteVirgules() != 0 && !g->FinitParVirgule()) VirguleRequise(l, false, true, 684, kRaisonFormuleAppel, 2);
}

void VerifieAdverbeDeVerbe(const typCadreNoeud* cadre, SArbre* g, SArbre* d, uint8_t /*octet*/)
{
    if (cadre == nullptr || !AvecNoyaux(g, d) || !g->EstVerbe()) return;
    if (SArbre::Precede(d, g)) SignaleVirguleApresComplementInitial(g, d, cadre);
    VerifiePleonasmeAdverbe(g, cadre);
    // Read before the head word is replaced further down: the choice of message at the end depends
    // on the original word and could not be made from the new one.
    const bool tres = EstLexie(d, lexie::tres);
    if (d->DonneCategorie() != 35 || !(tres || d->DonneNoyau()->EstForme("super"))) return;
    if (!d->SansFilsSignificatif(false) || (g->DonneMarques() & 0x1) == 0) return;
    SArbre* auxiliaire = g->DonneAuxiliaire();
    if (auxiliaire == nullptr || auxiliaire->DonneDebut() >= d->DonneDebut()) return;
    // With the auxiliary's start already known to be before D, this requires D to touch the
    // participle. For an auxiliary starting at 1 and D running from 2 to 3, the verb's head must
    // start at 3. A word found by the comma search before D also ends the check.
    if (d->DonneFin() != g->DonneDebutNoyau() || d->ChercheMotPrecedent(&MotEstVirguleAvant, nullptr) != nullptr)
        return;
    // If no replacement word is returned, D keeps its own head and the message is still sent.
    if (Mot* beaucoup = d->DonneNoyau()->RemplaceParMotEternel(111, 35)) d->MetsNoyau(beaucoup);
    typContexte c;
    if (tres) {
        ComposeTresEntreAuxiliaireEtVerbe(c);
        SignaleAvecValeurs(d, kTresEntreAuxiliaireEtVerbe, c);
    } else {
        ComposeSuperEntreAuxiliaireEtVerbe(c);
        SignaleAvecValeurs(d, kSuperEntreAuxiliaireEtVerbe, c);
    }
}

void VerifieVirguleComplementAdverbial(const typCadreNoeud* cadre, SArbre* g, SArbre* d, uint8_t octet)
{
    if (cadre == nullptr || !AvecNoyaux(g, d)) return;
    const uint8_t alerte = AlerteVirgules();
    if (SArbre::Precede(d, g)) {
        // Before the verb, categories 469 and 464 may need a comma on both sides, but only from
        // setting 2. At setting 1 they go through the shared test like other complements, which
        // may ask only for the comma after.
        if (alerte > 1 && (d->DonneCategorie() == 469 || d->DonneCategorie() == 464))
            VirguleRequise(d, PeutRecevoirVirguleAvant(d), EstSansVirguleFinale(d), 592, kRaisonProposition, 2);
        else
            SignaleVirguleApresComplementInitial(g, d, cadre);
        return;
    }
    if (octet == 0 || alerte == 0) return;
    const uint16_t k = d->DonneCategorie();
    // At setting 1 category 260 passes directly, and 505 or 506 only with a left child of function
    // 19 that is of category 43 or class 586. A complement of category 501 or 513, for example,
    // stops here and is treated only from setting 2.
    if (alerte < 2 && k != 260) {
        SArbre* f19 = FilsGauche(d, 19);
        if (!((k == 505 || k == 506) && AvecNoyau(f19) && (EstCategorie(f19, 43) || DeClasse(f19, 586)))) return;
    }
    const bool avant = PeutRecevoirVirguleAvant(d);
    const bool apres = EstSansVirguleFinale(d);
    if (!avant && !apres) return;
    switch (k) {
        case 260:
        case 501:
        case 503:
        case 505:
        case 506:
            // These categories depend on the governor's weight, 69 being accepted. Category 513
            // ignores the weight and depends on its agent instead; a category not listed never
            // gets a comma after the verb.
            if (g->DonnePoids() < 69) return;
            break;
        case 513:
            if (!DeCategorie(FilsGauche(d, fonction::agent), {129})) return;
            break;
        default: return;
    }
    VirguleRequise(d, avant, apres, 592, kRaisonComplementDetache, 2);
}
