// The conditions of the rules that attach a conjunct of any category to a
// coordination that has taken a conjunction (563) or a comma (571): the
// general conjunct decision, then the balance of the two conjuncts'
// lengths; after a comma, the tests of a pair «A, B» first.

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/conditions/ConjointGeneral.h"
#include "engine/rules/conditions/ConjointsFamilles.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "engine/rules/predicates/EquilibreConjoints.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

// A node's pending list is SArbre::DonnePartenairesPermis.

using outils_noeud::AMarque;
using outils_noeud::CommeCoordination;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;
using outils_noeud::Parmi;

namespace {

uint16_t NbCoordonnes(SArbre* noeud)
{
    const Coordonnant* c = CommeCoordination(noeud);
    return c != nullptr ? c->DonneNbCoordonnes() : 0;
}

bool Enumere530(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->ANiveau1A5();
}

// The last conjunct's recorded marks (a plain node: its own).
bool DernierAMarques(SArbre* coordination, uint64_t masque)
{
    const Coordonnant* c = CommeCoordination(coordination);
    return c != nullptr ? c->DernierCoordonneAMarques(masque) : AMarque(coordination, masque);
}

// Two verbs after a comma: false refuses the pair.
bool VerbesApresVirgule(SArbre* coordination, SArbre* dependant)
{
    bool proche = false;
    // Two verbs close to each other are coordinable only through the
    // installed test of the admitted verb (EstVerbeCoordonnableApresVirgule
    // asks EstVerbeParticipeAdmis of both, false for every node without a
    // test): without one `proche` stays false whatever the searches of the
    // sentence's end and start find, so they are not asked. Everything they
    // do is read (the readings they read are counted; the kept answers of
    // the words they ask are computed by the next search that asks them).
    if (EstVerbeParticipeAdmisInstalle() && dependant->EstEnFinDePhrase()) {
        bool marque = false;
        bool sansEtendue = false;
        bool cooc = false;
        SArbre* auxiliaire =
            dependant->DonneFilsGaucheDeFonctionEtMarques(fonction::auxiliaire, &marque, &sansEtendue, &cooc);
        const bool composeEnAttente = dependant->DonnePartenairesPermis() != nullptr && !Enumere530(dependant) &&
                                      dependant->EstFormeComposee() && auxiliaire != nullptr && sansEtendue &&
                                      FilsDroit(dependant, fonction::objetDirect) != nullptr;
        if (coordination->EstEnDebutDePhrase() || composeEnAttente ||
            MotAvantSatisfait<&MotEstConjonction157Ou167EnDebut>(coordination)) {
            // The coordinating word, a child read (no reading walked), is
            // looked up only for the two tests that take it.
            SArbre* c3 = Fils(coordination, fonction::coordonnant);
            proche =
                EstVerbeCoordonnableApresVirgule(coordination, c3) && EstVerbeCoordonnableApresVirgule(dependant, c3);
        }
    }
    bool sansEtape3 = false;
    if (proche) {
        if (DernierAMarques(coordination, 0x10000) != AMarque(dependant, 0x10000) ||
            DernierAMarques(coordination, 0x800) != AMarque(dependant, 0x800))
            return false;
        SArbre* sujet = FilsGauche(dependant, fonction::sujet);
        sansEtape3 = FilsDroit(dependant, fonction::sujet) == nullptr &&
                     !(sujet != nullptr && AMarque(sujet, 0xc00000)) &&
                     !dependant->BordGaucheSatisfaitCode(&EstFonctionDeComplementAnteverbal) &&
                     !EstVerbeAvecPronomsConjointsAdmis(dependant, false);
    }
    if (!sansEtape3) {
        // Each side's modes asked once for both tests: DonneModes reads the
        // node's marks, its auxiliary and its words' modes (the last
        // conjunct's for a coordination), writes nothing and reads no
        // reading list, and nothing between the two tests writes (Enumere530
        // reads the head word's kind): the answer is the same at both.
        const uint16_t modesCoordination = coordination->DonneModes();
        const uint16_t modesDependant = dependant->DonneModes();
        const bool infinitifs =
            modesCoordination == 16 && modesDependant == 16 && !Enumere530(coordination) && !Enumere530(dependant);
        if (!infinitifs) {
            if ((modesCoordination & 8) == 0 || (modesDependant & 8) == 0 || Enumere530(coordination) ||
                Enumere530(dependant))
                return false;
            if (!AjouteMarqueSiCompatible(0x20, coordination) || !AjouteMarqueSiCompatible(0x20, dependant))
                return false;
        }
    }
    SArbre* p = coordination->DonneDernierFilsDroitSiFonction(57);
    if (p == nullptr) p = coordination->DonneDernierFilsDroitSiFonction(59);
    if (p != nullptr && p->EstCoordination() && NbCoordonnes(p) == 2 &&
        AMarque(Fils(p, fonction::coordonnant), 0x8000000) &&
        (p->EstCoordinationDeSorte4() || p->EstCoordinationDeSorte8() || p->ADrapeauCoordination5()))
        PondereCandidat(50, true);
    PondereCandidat(80, AMarque(dependant, 0x2000000000));
    return true;
}

// The readings after a coordination's comma are walked for every pair
// (about six a walk): the category is read bare, the same answer as
// MotEstPronomPersonnel113 (Mot::EstCategorie of a code below the classes
// and other than 68 compares the word's category), without the calls.
bool EstVousOuNousPersonnel(const Mot* mot)
{
    return mot != nullptr && mot->DonneCategorie() == 113 && (mot->EstForme("vous") || mot->EstForme("nous"));
}

bool EstVirgule(const Mot* mot)
{
    return mot != nullptr && mot->EstForme(",");
}

// The searches of these conditions call their tests in the analyser's walk
// (MotPrecedentEnLigne, MotSuivantEnLigne): the same readings found, read
// and counted as through the callbacks.
Mot* VirguleAvant(SArbre* noeud)
{
    return MotPrecedentEnLigne(
        noeud, [](Mot* m) { return EstVirgule(m); }, &Rappel<&EstVirgule>);
}

Mot* VerbeConjugueApres(SArbre* noeud)
{
    return MotSuivantEnLigne(
        noeud, [](Mot* m) { return MotEstVerbeConjugue(m); }, &Rappel<&MotEstVerbeConjugue>);
}

// After a comma, a conjunct that opens on «vous» or «nous» right before a
// conjugated verb, without a subject of its own: the pronoun opens a new
// clause as the verb's subject («…épinglage apt, vous doit vérifier», «Si
// votre système est cassé, vous devrait faire»), it is neither a conjunct
// of the group before nor the object of a verb sharing the clause's
// subject.
bool OuvrePropositionParPronomSujet(SArbre* coordination, SArbre* dependant)
{
    SArbre* sujet = FilsGauche(dependant, fonction::sujet);
    if ((sujet != nullptr && sujet->DonneDebut() >= dependant->DonneDebut()) || VirguleAvant(dependant) == nullptr)
        return false;
    const Mot* pronom = MotSuivantEnLigne(
        coordination, [](Mot* m) { return EstVousOuNousPersonnel(m); }, &Rappel<&EstVousOuNousPersonnel>);
    if (pronom == nullptr) return false;
    // Mot::ChercheMotSuivant of the pronoun, its test inline.
    const Analex* a = AnalexDe(pronom);
    return a != nullptr && a->ChercheMotCommencantAEnLigne(pronom->DonneFin(), false,
                                                           [](Mot* m) { return MotEstVerbeConjugue(m); }) != nullptr;
}

// After a comma, a noun phrase with its determiner right before a
// conjugated verb, joined to the one group a comma closes that does not open
// the sentence: the noun phrase opens a new clause as the verb's subject
// («Avec LVM2, les partitions peut être créées», «…dans les scripts de
// suppression, le paquet peuvent devenir»), it is no second conjunct of
// the group before. An enumeration of subjects that opens the sentence
// («Le noyau, les modules sont chargés») is left to the conjuncts.
bool OuvrePropositionParGroupeNominal(SArbre* coordination, SArbre* dependant)
{
    if (dependant->DonneCategorie() != 511 || coordination->DonneDebut() == 0 || NbCoordonnes(coordination) != 1 ||
        FilsGauche(dependant, fonction::determinant) == nullptr || VirguleAvant(dependant) == nullptr)
        return false;
    return VerbeConjugueApres(dependant) != nullptr;
}

// An object pronoun that is also a determiner. The lexical stage may have
// set the determiner reading of «les» or «le» aside before a word that is
// also a verb («…, les modules»): the written form answers then.
bool PronomAussiDeterminant(const Mot* pronom)
{
    return pronom->ExisteAutreLectureDeCategorie(53) || pronom->EstForme("les") || pronom->EstForme("le") ||
           pronom->EstForme("la");
}

// After a comma, a verb whose word is also a noun, with an object
// pronoun before it that is also a determiner («…, la zone sélectionnée
// sera déplacée», «Il charge le noyau, les modules et les pilotes»): the
// words are a noun phrase, the next clause's subject or one more object of
// the verb before the comma, no verb joined to it.
bool GroupeNominalLuCommeVerbe(SArbre* dependant)
{
    if (!dependant->EstVerbe() || Noyau(dependant) == nullptr) return false;
    // The pronoun's tests before the walk of the verb's other readings:
    // both only read the nodes and the words (that walk counts no reading),
    // and the search of the comma, which counts the readings it reads, is
    // asked, last, exactly when all of them pass, as before.
    SArbre* pronom = FilsGauche(dependant, fonction::objetDirect);
    if (pronom == nullptr || pronom->DonneCategorie() != 148 || pronom->DonneDebut() != dependant->DonneDebut() ||
        Noyau(pronom) == nullptr || !Noyau(dependant)->ExisteAutreLectureDeCategorie(45))
        return false;
    return PronomAussiDeterminant(Noyau(pronom)) && VirguleAvant(dependant) != nullptr;
}

// The elided pronoun «c’» («c’est», «c’était»): it is only ever the
// subject of the verb it leans on, so after «et» it opens a new clause
// («Un outil de mise en page et c’est tout.»), never a conjunct of the noun
// group before, which would make that group and «ce» a plural subject. The
// full «ce» may still be one («le livre et ce qu’il contient»).
bool EstCeElide(SArbre* dependant)
{
    const Mot* m = dependant->DonneNoyau();
    return m != nullptr && (m->EstForme("c’") || m->EstForme("c'") || m->EstForme("C’") || m->EstForme("C'") ||
                            m->EstForme("ç’") || m->EstForme("ç'"));
}

}  // namespace

bool Cond2ConjointGeneral(SArbre* coordination, SArbre* dependant)
{
    if (coordination == nullptr || dependant == nullptr) return false;
    if (EstCeElide(dependant) || OuvrePropositionParPronomSujet(coordination, dependant) ||
        OuvrePropositionParGroupeNominal(coordination, dependant) || GroupeNominalLuCommeVerbe(dependant))
        return false;
    bool ponderer = true;
    if (!AccepteConjointGeneral(coordination, dependant, ponderer)) return false;
    if (!ponderer) return true;
    return PondereSelonEquilibreDesConjoints(coordination, dependant);
}

bool Cond2ConjointApresVirgule(SArbre* coordination, SArbre* dependant)
{
    if (coordination == nullptr || dependant == nullptr || Noyau(coordination) == nullptr ||
        Noyau(dependant) == nullptr)
        return false;
    const uint16_t s = coordination->DonneCategorieAnterieure();
    const uint16_t c = dependant->DonneCategorie();
    const bool seul = NbCoordonnes(coordination) == 1;
    // «A, B» of two groups that none of the tests below joins is refused
    // whatever the complement 125: the categories, the count, the classes
    // and the introducer's mark only read, so the search of the complement
    // is asked after them.
    if (seul && !(EstCategorieDeClasse(s, 632) && EstCategorieDeClasse(c, 632)) &&
        !(EstInterrogatifOuGroupe437Marque800(coordination, s) && EstInterrogatifOuGroupe437Marque800(dependant, c)) &&
        s != c && !(s == 376 && c == 151))
        return false;
    if (FilsDroit(coordination, 125) != nullptr) return false;
    if (seul) {
        // «A, B» with nothing more yet.
        if (EstCategorieDeClasse(s, 632) && EstCategorieDeClasse(c, 632)) {
            if (!AccepteAdjectifsJuxtaposes(coordination, dependant, true)) return false;
        } else if (EstInterrogatifOuGroupe437Marque800(coordination, s) &&
                   EstInterrogatifOuGroupe437Marque800(dependant, c)) {
            if (!MemeIntroducteurSiSimple(coordination, dependant)) return false;
        } else if (s == c) {
            if (Parmi(c, {469, 424, 420, 376})) {
                PondereCandidat(80, AMarque(dependant, 0x2000000000));
            } else if (c == 511) {
                if (!OntDeterminantsEquivalents(coordination, dependant)) return false;
                PondereCandidat(50, MemeLexie(coordination, dependant) &&
                                        (Noyau(coordination)->DonneGenre() & Noyau(dependant)->DonneGenre()) != 0);
            } else if (coordination->EstVerbe() && dependant->EstVerbe()) {
                if (!VerbesApresVirgule(coordination, dependant)) return false;
            } else if (!Parmi(c, {1, 405, 291})) {
                return false;
            }
        } else if (!(s == 376 && c == 151 && dependant->EstEnFinDePhrase())) {
            return false;
        }
        const bool fin =
            dependant->EstEnFinDePhrase() &&
            (Parmi(c, {469, 420, 424, 291}) || (dependant->EstVerbe() && MemeLexie(dependant, coordination)) ||
             (c == 1 && s == 1 && coordination->EstEnDebutDePhrase()));
        PondereCandidat(fin ? 95 : 85, true);
    }
    return Cond2ConjointGeneral(coordination, dependant);
}
