// The rules keyed by function on the marks that end an utterance: an extra
// mark added to it (221), a secondary end mark (220) and the mark that ends
// the sentence (219): no period after an address line, «!» after an
// exclamation, «?» after a question, a reported question closed by a comma,
// a «?» after a sentence that asks nothing (neither an interrogative word
// nor an inverted subject), and, in the engine framework's
// rules only, an utterance without a main verb.

#include <cstdint>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/TestsLexiesEtLiens.h"
#include "engine/rules/VarianteRegles.h"
#include "engine/rules/donnees/PonctuationFinale.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::AvecNoyaux;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::FinitOuCommence;

namespace {

// Traits of the end marks: «.», «!», «?», «…», and the other mark that
// never asks for «?» or «!».
constexpr uint16_t kTraitPoint = 1231;
constexpr uint16_t kTraitExclamation = 1232;
constexpr uint16_t kTraitInterrogation = 1233;
constexpr uint16_t kTraitSuspension = 1234;
constexpr uint16_t kTraitAutreFinale = 1244;
constexpr uint16_t kPointVirgule = 187;
constexpr uint16_t kDeuxPoints = 185;

// Fixed words of the marks put in place of a faulty one, in form 180.
constexpr int kMotPoint = 94;
constexpr int kMotExclamation = 95;
constexpr int kMotInterrogation = 96;
constexpr uint16_t kFormePonctuation = 180;

// Node marks read by the end-of-sentence rule.
constexpr uint64_t kMarqueInterrogative = 0x800;
constexpr uint64_t kMarqueInversion = 0x1000;
constexpr uint64_t kMarqueNonInterrogative = 0x2000;
constexpr uint64_t kMarqueExclamative = 0x10000;

// The utterance node built from an expression.
constexpr uint16_t kEnonce = 322;
constexpr uint16_t kExpression = 343;

// The interrogative pronouns' category («qui», «que», «quoi», «lequel»).
constexpr uint16_t kPronomInterrogatif = 114;

bool NoyauATrait422(SArbre* n)
{
    return ATrait(n, 422);
}

// An interrogative pronoun alone (no clause of its own under it), as the
// subject or the object of the sentence: «Qui lui parle ?», «Que dit
// Paul ?». A relative «qui» or «que» read as the pronoun heads or sits in
// its clause, never alone among the main verb's children.
bool EstPronomInterrogatifSeul(SArbre* n)
{
    return EstCategorie(n, kPronomInterrogatif) && n->DonneNbFils() == 0;
}

// A noun group set out right before an interrogative adverb and its
// clause, with no comma between them («La ville où je vis.», «Le jour où
// la pluie tomba.»): the adverb is far more often the noun's relative
// than a question's, and the full stop the text writes says so. A comma
// after the noun group leaves the question («Ton frère, où est-il.»).
bool NomAvantAdverbeRelatifProbable(SArbre* phrase)
{
    SArbre* nom = FilsGauche(phrase, 129);
    SArbre* adverbe = FilsGauche(phrase, fonction::question);
    return AvecNoyaux(nom, adverbe) && nom->DonneCategorie() == 511 && EstCategorie(adverbe, 18) &&
           outils_noeud::Contigus(nom, adverbe);
}

void RemplacePonctuation(SArbre* noeud, int motEternel)
{
    // Without the fixed reading the detection proposes nothing.
    if (Mot* nouveau = noeud->DonneNoyau()->RemplaceParMotEternel(motEternel, kFormePonctuation))
        noeud->MetsNoyau(nouveau);
}

// The mark asked for in place of the final one. A «…» that the sentence
// goes on after is only cautioned (gravity 0, the piece that tempers the
// message); otherwise gravity 2, and the mark is replaced unless it is a
// «…», which is never replaced. Answers the piece.
const char* RemplaceMarqueFinale(SArbre* marque, int motEternel, uint8_t& gravite)
{
    const bool suspension = ATrait(marque, kTraitSuspension);
    if (suspension && !marque->EstEnFinDePhrase()) {
        gravite = 0;
        return "généralement "_mr;
    }
    if (!suspension) RemplacePonctuation(marque, motEternel);
    gravite = 2;
    return "";
}

// The utterance without a main verb (the engine framework's rules only).
void SignaleEnonceSansVerbe(SArbre* enonce)
{
    typContexte c;
    SArbre* objet = FilsDroit(enonce, fonction::objetDirect);
    const bool esperer = EstLexie(enonce, lexie::esperer) && enonce->DonneModes() == 32 &&
                         enonce->IntroducteurEstLexie(lexie::enPreposition) && objet != nullptr &&
                         (objet->DonneCategorie() == 469 || (objet->EstVerbe() && objet->DonneModes() == 16));
    if (esperer) {
        ComposeEnonceEspererSansSujet(c);
        SignaleAvecValeurs(enonce, kEnonceEspererSansSujet, c);
        return;
    }
    const uint16_t modes = enonce->DonneModes();
    const char* conjugue = enonce->EstVerbe() && (modes == 16 || modes == 32) ? "conjugué "_mr : "";
    const Mot* interrogatif = outils_noeud::Noyau(FilsGauche(enonce, 95));
    const char* fin =
        interrogatif != nullptr && interrogatif->ExisteAutreLectureDeCategorie(41)
            ? ", à moins qu’il s’agisse ici d’un énoncé interrogatif (si c’est le cas, le sujet devrait être inversé)."_mr
            : ".";
    ComposeEnonceSansVerbePrincipal(c, conjugue, fin);
    SignaleAvecValeurs(enonce, kEnonceSansVerbePrincipal, c);
}

// Step 12: a reported interrogation that ends right where the final mark
// starts; true when it decided (whether it raised or not).
bool VerifieInterrogationRapportee(SArbre* phrase, SArbre* marque)
{
    SArbre* rapporte = phrase->ChercheDescendantDeFonctionB(166);
    if (rapporte == nullptr || !FinitOuCommence(rapporte, marque)) return false;
    if (!rapporte->EstDetache()) return true;
    SArbre* virgule = FilsGauche(rapporte, 295);
    typContexte c;
    if (!AvecNoyau(virgule)) {
        ComposeDiscoursRapporteInterrogatif(c);
        SignaleAvecValeurs(phrase, kDiscoursRapporteInterrogatif, c);
    } else if (virgule->ChercheMotPrecedent(&Rappel<&MotEstGuillemet176>, nullptr) != nullptr) {
        ComposeDiscoursRapporteEntreGuillemets(c);
        SignaleAvecValeurs(virgule, kDiscoursRapporteEntreGuillemets, c);
    } else {
        RemplacePonctuation(virgule, kMotInterrogation);
        ComposeVirguleSousPhraseInterrogative(c);
        SignaleAvecValeurs(virgule, kVirguleSousPhraseInterrogative, c);
    }
    return true;
}

// Steps 7 to 13: the sentence is interrogative.
void VerifieFinInterrogative(SArbre* phrase, SArbre* marque, bool nEstCePas, uint8_t passe)
{
    const Mot* m = marque->DonneNoyau();
    if (m->DonneCategorie() == kPointVirgule || m->ATrait(kTraitInterrogation) || m->ATrait(kTraitAutreFinale) ||
        AMarque(phrase, kMarqueNonInterrogative))
        return;
    if (EstLexie(phrase, 741) && m->ATrait(kTraitExclamation) && EstLexie(FilsGauche(phrase, 52), 301)) return;
    if (AMarque(phrase, kMarqueInversion) && !nEstCePas && !AMarque(phrase, kMarqueInterrogative)) {
        if (phrase->UnFilsSatisfait(&NoyauATrait422) || EstSubjonctifImparfaitAvecSujetLexie202(phrase) ||
            (EstLexie(phrase, lexie::pouvoir) && phrase->DonneModes() == 2))
            return;
    }
    if (phrase->EstVerbe()) {
        SArbre* interrogatif = phrase->DonneFilsGaucheSatisfaisant(&NoeudADrapeau11);
        if (interrogatif != nullptr && EstLexie(interrogatif, lexie::ouRelatif) && SujetPrecedeVerbe(phrase) &&
            DonneServicesReglesPhrase().SansMarqueQuestion(phrase))
            return;
    }
    if (AMarque(phrase, kMarqueInversion)) {
        SArbre* tu = Fils(phrase, 258);
        if (EstLexie(tu, lexie::tu) && !tu->DonneNoyau()->AEtatBit2() && Fils(phrase, fonction::sujet) != nullptr) {
            if (m->ATrait(kTraitExclamation)) return;
            typContexte c;
            ComposePonctuationAvecTu(c);
            SignaleAvecValeurs(marque, kPonctuationAvecTu, c);
            return;
        }
    }
    if (VerifieInterrogationRapportee(phrase, marque)) return;
    if (passe == 0) return;
    uint8_t gravite = 2;
    const char* nuance = RemplaceMarqueFinale(marque, kMotInterrogation, gravite);
    const char* sorte = nEstCePas                             ? "Une phrase avec \vGn’est-ce pas\vg"_mr
                        : phrase->DonneCategorie() == kEnonce ? "Un énoncé interrogatif"_mr
                                                              : "Une phrase interrogative";
    typContexte c;
    ComposePointInterrogationRequis(c, sorte, nuance);
    ValeursDetection v = kPointInterrogationRequis;
    v.gravite = gravite;
    SignaleAvecValeurs(marque, v, c);
}

// Steps 14 to 16: the sentence is not interrogative.
void VerifieFinNonInterrogative(SArbre* phrase, SArbre* marque)
{
    const Mot* m = marque->DonneNoyau();
    if (!m->ATrait(kTraitInterrogation)) {
        if (!AMarque(phrase, kMarqueExclamative) || m->ATrait(kTraitExclamation) || m->ATrait(kTraitAutreFinale) ||
            m->DonneCategorie() == kPointVirgule)
            return;
        uint8_t gravite = 2;
        const char* nuance = RemplaceMarqueFinale(marque, kMotExclamation, gravite);
        typContexte c;
        ComposePointExclamationRequis(c, nuance);
        ValeursDetection v = kPointExclamationRequis;
        v.gravite = gravite;
        SignaleAvecValeurs(marque, v, c);
        return;
    }
    if (EstComplementNonAdjacent(phrase) || phrase->UnFilsSatisfaitDansSousArbre(&EstComplementNonAdjacent)) {
        RemplacePonctuation(marque, kMotPoint);
        typContexte c;
        ComposeInterrogationIndirecte(c);
        SignaleAvecValeurs(marque, kInterrogationIndirecte, c);
        return;
    }
    SArbre* interrogatif = FilsGauche(phrase, 95);
    if (interrogatif != nullptr ? !ATrait(interrogatif, 1063) : phrase->DonneCategorie() == kEnonce) return;
    if (phrase->UnFilsGaucheSatisfait(&EstPronomInterrogatifSeul)) return;
    if (phrase->UnFilsDroitSatisfaitDansSousArbre(&EstLexie276Ou874EnFinDePhrase)) return;
    SArbre* rapporte = FilsDroit(phrase, 166);
    if (rapporte != nullptr && rapporte->DonneFilsApresVerbe(fonction::sujet) != nullptr) return;
    if (DonneReglagesPredicats().tolerances.tolereInterroAffirm != 0) return;
    typContexte c;
    ComposePointInterrogationPertinent(c);
    SignaleAvecValeurs(marque, kPointInterrogationPertinent, c);
}

}  // namespace

void VerifiePonctuationSupplementaire(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant,
                                      uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    const Mot* g = gouverneur->DonneNoyau();
    const Mot* d = dependant->DonneNoyau();
    const bool signale = g->ATrait(kTraitPoint) || d->ATrait(kTraitPoint) || g->DonneCategorie() == kPointVirgule ||
                         (d->DonneCategorie() == kPointVirgule && !g->ATrait(kTraitSuspension)) ||
                         (g->ATrait(kTraitSuspension) && d->ATrait(kTraitSuspension));
    if (!signale) return;
    dependant->MarqueASupprimer();
    typContexte c;
    ComposePonctuationMultiple(c);
    SignaleAvecValeursListe2(dependant, kPonctuationMultiple, c);
}

void VerifieFinDEnonce(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyau(dependant)) return;
    SArbre* element = FilsGauche(gouverneur, 231);
    if (element == nullptr || ATrait(dependant, kTraitSuspension)) return;
    const uint16_t categorie = dependant->DonneNoyau()->DonneCategorie();
    typContexte c;
    if (categorie == kPointVirgule) {
        ComposePointVirguleSuperflu(c);
        SignaleAvecValeurs(dependant, kPointVirguleSuperflu, c);
        return;
    }
    if (categorie == kDeuxPoints) {
        if (!EstCategorie(FilsDroit(element, 125), kDeuxPoints)) return;
        dependant->MarqueASupprimer();
        ComposeDeuxPointsUnique(c);
        SignaleAvecValeursListe2(dependant, kDeuxPointsUnique, c);
        return;
    }
    if (EstCategorie(element, 45) && !ATrait(element, 1204)) return;
    ComposePointFinalAdministratif(c);
    SignaleAvecValeursListe2(dependant, kPointFinalAdministratif, c);
}

void VerifieFinDePhrase(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t passe)
{
    if (!AvecNoyaux(gouverneur, dependant) || !EstPonctuationFinaleSimple(dependant)) return;
    if (EstNoeudLigneDAdresse(gouverneur)) {
        dependant->MarqueASupprimer();
        typContexte c;
        ComposePointLigneAdresse(c);
        SignaleAvecValeursListe2(dependant, kPointLigneAdresse, c);
        return;
    }
    if (gouverneur->DonneCategorie() == kEnonce) {
        if (DonneVarianteRegles() == VarianteRegles::Cadriciel) {
            const CheminParcours chemin(lien);
            if (EnonceSansVerbePrincipal(chemin.DonneMaillon(), gouverneur)) SignaleEnonceSansVerbe(gouverneur);
        }
        if (gouverneur->DonneCategorieAnterieure() == kExpression && !ATrait(dependant, kTraitExclamation)) {
            RemplacePonctuation(dependant, kMotExclamation);
            typContexte c;
            ComposeExpressionExclamative(c);
            SignaleAvecValeurs(dependant, kExpressionExclamative, c);
        }
    }
    SArbre* phrase = FilsDroit(gouverneur, 12);
    if (phrase == nullptr) phrase = gouverneur;
    const bool nEstCePas = phrase->UnFilsDroitSatisfaitDansSousArbre(&NoyauEstLexie857);
    if (EstNoeudMarque(phrase, nEstCePas) && !ATrait(dependant, kTraitInterrogation) &&
        NomAvantAdverbeRelatifProbable(phrase))
        return;
    if (EstNoeudMarque(phrase, nEstCePas))
        VerifieFinInterrogative(phrase, dependant, nEstCePas, passe);
    else
        VerifieFinNonInterrogative(phrase, dependant);
}
