// Word-level checks of the lexical stage and the readings added for words
// a writer commonly confuses: homophones, verb and noun endings, spelling
// variants, abbreviations written with a period, contractions, demonyms and
// the readings derived by the later checks.
#include <cstring>
#include <string>

#include "base/bytes/CasseMots.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/text/UniChaine.h"
#include "engine/words/Analex.h"
#include "engine/words/AnalexComparaisons.h"
#include "engine/words/LecturesRetenues.h"
#include "engine/words/Mot.h"
#include "engine/words/TableHomophones.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/TableTerminaisonsVerbales.h"
#include "engine/words/contexte/typContexte.h"

namespace {

// Adds readings to the per-token lists and sets others aside, working on words that earlier steps
// have already filed. VerifieVariantes prunes inside the current token window, while
// AjouteConfusions walks the whole sentence and sends exact readings, by trait, either to the
// homophone table or to the ending rules, whose rewritten forms go back through AnalyseForme. New
// readings get their case, form codes and morphology through CopieTraitsLecture, then are filed
// with AjouteMot or FiltreLecture. They live in the sentence heap or the current heap, so a
// reading must be placed (start, end, weight, level) before it is filed.
constexpr uint16_t kVerbe = 151;
constexpr uint16_t kParticipePasse = 205;
// Derived from kVerbe by copy flags 4 and 8 of CopieTraitsLecture, as kParticipe208 is derived
// from kParticipePasse by flag 0x20.
constexpr uint16_t kAuxiliaire206 = 206;
constexpr uint16_t kParticipe208 = 208;
constexpr uint16_t kNom = 45;
constexpr uint16_t kAdjectif = 51;

bool FinitPar(const std::string& s, const char* fin)
{
    // The size test comes first because s.size() - n would wrap around for a word shorter than the
    // ending. The comparison is by bytes and case counts: "ANT" does not end in "ant".
    const std::size_t n = std::strlen(fin);
    return s.size() >= n && s.compare(s.size() - n, n, fin) == 0;
}

// The reading's written form, or its folded form, as a string.
std::string Forme(const Mot* mot)
{
    // A reading without a form gives an empty string, so the rules can work on it without testing
    // for null.
    const char* f = mot->DonneForme();
    return f != nullptr ? std::string(f) : std::string();
}

// One way of confusing a word's ending: the form to try instead and what
// the readings found for it get.
struct Confusion {
    // The rules fill this structure by position, so the order of the fields must stay in step with
    // every braced list below.
    std::string forme;
    uint16_t categorie;   // expected category
    uint16_t categorie2;  // a second one (0: none)
    // Percentage applied to the weight of the original word, not to the weight the lookup gave the
    // new reading.
    uint8_t pourcent;
    uint8_t niveau;
    // Together with the level, the rank also serves as a mark: AjouteConfusions recognises level 3
    // with rank 2 and does not expand that reading by trait 1428.
    uint8_t rang;
    uint16_t numero;
    int32_t categorieDetection;
    uint16_t indicateur;
};

// Swaps a word in -i with a verb form in -ie, both ways. A reading that is not a verb loses a
// final s and gains an e: "cris" gives "cri", then "crie", to be looked up as a verb.
bool Confusion1427(const Mot* mot, const std::string& f, Confusion& c)
{
    const uint16_t k = mot->DonneCategorie();
    if (k != kVerbe) {
        std::string s = f;
        if (FinitPar(s, "s")) s.pop_back();
        if (!FinitPar(s, "i")) return false;
        c = {s + "e", kVerbe, 0, 65, 2, 20, 48, 135, 2};
        return true;
    }
    // The length is checked here because the next step reads the next-to-last letter.
    if ((mot->DonneModesCourants() & 1) == 0 || (mot->DonneTempsCourants() & 1) == 0 ||
        (mot->DonnePersonnesCourantes() & 6) == 0 || f.size() < 2)
        return false;
    // One letter goes, or two when the next-to-last is an s and something is left before it. What
    // remains must end in i: "crie" gives "cri", to be looked up as a noun.
    std::string s = f.substr(0, f.size() - (f[f.size() - 2] == 's' && f.size() > 2 ? 2 : 1));
    if (!FinitPar(s, "i")) return false;
    c = {s, kNom, 0, 65, 2, 0, 319, 119, 2};
    return true;
}

// Swaps a verb form in -ant with the noun or adjective that sounds the same. The verb side accepts
// two categories for the result, the other side looks for a verb.
bool Confusion1428(const Mot* mot, const std::string& f, Confusion& c)
{
    const uint16_t k = mot->DonneCategorie();
    if (k == kVerbe) {
        // The modes must equal 32 exactly; a reading that holds this mode among others is left
        // out.
        if (mot->DonneModesCourants() != 32 || mot->ANiveau1A4() || !FinitPar(f, "ant")) return false;
        const std::string radical = f.substr(0, f.size() - 3);
        // The endings -uant and -eant are tested before the plain -ant they contain. "fabriquant"
        // loses its u and turns q into c, giving "fabricant" (number 124); "fatiguant" gives
        // "fatigant" (133).
        if (FinitPar(f, "uant")) {
            std::string s = radical.substr(0, radical.size() - 1);
            const bool q = FinitPar(s, "q");
            if (q) s.back() = 'c';
            c = {s + "ant", kNom, kAdjectif, 95, 2, 0, static_cast<uint16_t>(q ? 124 : 133), 202, 1};
        } else if (FinitPar(f, "eant")) {
            // The e that softens the g goes with the ending: "négligeant" gives "négligent". The
            // general case below would give "négligeent".
            c = {radical.substr(0, radical.size() - 1) + "ent", kNom, kAdjectif, 95, 2, 0, 130, 202, 1};
        } else {
            c = {radical + "ent", kNom, kAdjectif, 95, 2, 0, 121, 202, 1};
        }
        return true;
    }
    if ((mot->DonneGenreLexie() & 2) != 0) return false;
    // Reverse of the -uant case: four letters are cut and five put back, so "fabricant" becomes
    // "fabriquant", and below "fatigant" becomes "fatiguant".
    if (FinitPar(f, "cant")) {
        c = {f.substr(0, f.size() - 4) + "quant", kVerbe, 0, 95, 2, 2, 124, 202, 1};
        return true;
    }
    if (FinitPar(f, "gant")) {
        c = {f.substr(0, f.size() - 4) + "guant", kVerbe, 0, 95, 2, 2, 133, 202, 1};
        return true;
    }
    if (FinitPar(f, "ent")) {
        // "différent" gives "différant", at a lower weight than the other cases. The pair level 3,
        // rank 2 is what AjouteConfusions tests, so that this verb is not turned back into the
        // word it came from.
        c = {f.substr(0, f.size() - 3) + "ant", kVerbe, 0, 50, 3, 2, 121, 202, 1};
        return true;
    }
    return false;
}

// Looks for a noun in -ée behind a past participle or a verb, and for a verb behind a
// singular-looking noun form. The first branch that matches the category decides.
bool Confusion1426(const Mot* mot, const std::string& f, Confusion& c)
{
    const uint16_t k = mot->DonneCategorie();
    if (k == kParticipePasse) {
        if (mot->DonneGenreCourant() != 1) return false;
        // The e goes before the plural s: "arrivé" gives "arrivée" and "arrivés" gives "arrivées".
        const std::string s = FinitPar(f, "s") ? f.substr(0, f.size() - 1) + "es" : f + "e";
        c = {s, kNom, 0, 75, 2, 0, 319, 119, 1};
        return true;
    }
    if (k == kVerbe && (mot->DonneModesCourants() & 16) != 0 && (mot->DonneTempsCourants() & 1) != 0) {
        if (f.size() < 2) return false;
        // "arriver" loses two letters and gains "ée". The byte 0x8E is é in Mac Roman; the literal
        // is cut in two because the hexadecimal escape would otherwise take the following e as one
        // more digit.
        c = {f.substr(0, f.size() - 2) +
                 "\x8E"
                 "e",
             kNom,
             0,
             50,
             3,
             0,
             319,
             119,
             1};
        return true;
    }
    if (mot->DonneNombreCourant() != 1) return false;
    // A final l is doubled before the e: "travail" gives "travaille", whereas "emploi" gives
    // "emploie".
    c = {FinitPar(f, "l") ? f + "le" : f + "e", kVerbe, 0, 65, 2, 21, 48, 135, 2};
    return true;
}

}  // namespace

// --- Case and traits copied between readings ---

void AppliqueCasse(uint8_t modeCasse, bool depuisLexie, bool minusculeInitiale, Mot* mot)
{
    if (mot == nullptr || mot->DonneForme() == nullptr) return;
    std::string forme = mot->DonneForme();
    // The case of the lexeme replaces the mode passed in, so a caller that sets depuisLexie can
    // pass any value for the mode.
    if (depuisLexie) modeCasse = mot->DonneCasseLexie();
    if (modeCasse == 4) {
        // The case pattern of the lexeme, letter by letter.
        const char* lexie = mot->DonneFormeLexie();
        // Letters are paired by index, so the pattern is applied just when both forms have the
        // same length; otherwise the form keeps the case it had.
        if (lexie != nullptr && std::strlen(lexie) == forme.size())
            for (std::size_t i = 0; i < forme.size(); ++i) {
                int casse = 0;
                DonneMinusculeEtCasse(lexie[i], &casse);
                if (casse == 1) forme[i] = static_cast<char>(InfoCar(forme[i]).autreCasse);
            }
    } else if (!forme.empty()) {
        // Source and destination are the same buffer, as the conversion does not change the
        // length.
        ConvertisCasse(forme.data(), forme.data(), static_cast<int32_t>(forme.size()), modeCasse);
    }
    // Done after the conversion, so that the lower-case initial wins over the case mode.
    if (minusculeInitiale && !forme.empty()) forme[0] = DonneMinusculeEtCasse(forme[0]);
    mot->MetsFormes(forme.c_str(), nullptr, static_cast<int32_t>(forme.size()));
    // The initial is read again from the final form. The capital flag is set here but not cleared
    // when the initial is lower case.
    int casse = 0;
    if (!forme.empty()) DonneMinusculeEtCasse(forme[0], &casse);
    if (casse == 1) mot->MetsMajusculeInitiale(true);
}

// Does one of two jobs per call: with copieCasse and a source, the case and the initial forms;
// otherwise, with a second reading, the form codes and the morphology. A caller that needs both
// calls it twice. In drapeaux, 1 and 2 choose the morphology, 4, 8 and 0x20 concern the category,
// and 0x10 keeps the target's own state bit 2.
void CopieTraitsLecture(Mot* source, Mot* second, Mot* cible, uint8_t drapeaux, bool copieCasse, uint8_t niveau,
                        uint16_t* categorie)
{
    // Cleared before any early return, so the caller can test the value whatever happens next.
    if (categorie != nullptr) *categorie = 0;
    if (cible == nullptr) return;
    if (copieCasse && source != nullptr) {
        cible->MetsCasse(source->DonneCasse());
        AppliqueCasse(source->DonneCasse(), false, false, cible);
        cible->MetsDrapeauAnalyse1(true);
        char tampon[Mot::kTailleTamponTexte] = {};
        const char* initiale = source->DonneFormeInitiale(tampon, sizeof(tampon));
        // An empty initial form falls back to the current form of the source.
        if (initiale == nullptr || initiale[0] == 0) initiale = source->DonneForme();
        if (initiale != nullptr)
            cible->MetsFormesInitiales(initiale, initiale, static_cast<int32_t>(std::strlen(initiale)));
        cible->MetsEtatBit4(source->AEtatBit4());
    } else if (second != nullptr) {
        cible->MetsCodesForme(second->DonneCodeFormeA(), second->DonneCodeFormeB());
        cible->MetsDrapeauAnalyse1(true);
        if ((drapeaux & 0x10) == 0) cible->MetsEtatBit2(second->AEtatBit2());
        // Flag 1 wins over flag 2 when both are set. It copies gender and number just where the
        // target can vary, while flag 2 overwrites them along with mode, tense and person.
        if ((drapeaux & 1) != 0) {
            if (cible->EstGenreVariable()) cible->MetsGenreCourant(second->DonneGenreCourant());
            if (cible->EstNombreVariable()) cible->MetsNombreCourant(second->DonneNombreCourant());
        } else if ((drapeaux & 2) != 0) {
            cible->MetsMorphoVerbe(second->DonneModesCourants(), second->DonneTempsCourants(),
                                   second->DonnePersonnesCourantes());
            cible->MetsGenreCourant(second->DonneGenreCourant());
            cible->MetsNombreCourant(second->DonneNombreCourant());
        }
        // Flag 4 changes the category of the target itself. Flags 8 and 0x20 leave it alone and
        // report 206 or 208, from which AjouteHomophones files a second reading.
        if ((drapeaux & 4) != 0 && cible->DonneCategorie() == kVerbe) {
            cible->MetsCategorie(kAuxiliaire206);
        } else if ((drapeaux & 8) != 0 && cible->DonneCategorie() == kVerbe) {
            if (categorie != nullptr) *categorie = kAuxiliaire206;
        } else if ((drapeaux & 0x20) != 0 && cible->DonneCategorie() == kParticipePasse) {
            if (categorie != nullptr) *categorie = kParticipe208;
        }
    }
    // Applies to both jobs; 0 leaves the level as it is, which suits callers that set it
    // themselves.
    if (niveau != 0) cible->MetsNiveau(niveau);
}

// --- Abbreviations ---

bool Analex::VerifieAbreviation(Mot* mot, const char* apres, const char* finTexte)
{
    if (mot == nullptr) return false;
    // These three traits refuse the reading outright, except in state 1.
    if (monInfo.monEtat != 1 && (mot->ATrait(1293) || mot->ATrait(2183) || mot->ATrait(2179))) return false;
    // True for a single period that is not part of an ellipsis, is not already the last letter of
    // the word, and has at least three characters behind it. ". Il" qualifies, ". I" does not, and
    // a period that ends the text is never taken.
    const bool unPoint = apres != nullptr && finTexte != nullptr && apres < finTexte && apres[0] == '.' &&
                         (apres + 1 >= finTexte || apres[1] != '.') && finTexte - (apres + 1) >= 3 &&
                         (mot->DonneLongueur() == 0 || mot->DonneForme()[mot->DonneLongueur() - 1] != '.');
    if (unPoint && mot->ATrait337A339Ou345() && !mot->ATrait(58) && !mot->ATrait(111)) {
        // The word takes in the period's token: a word over [4, 5) becomes [4, 6). This comes
        // before the form codes are read, since they are taken from the last token of the new
        // span.
        mot->MetsFin(mot->DonneFin() + 1);
        if (!EstSansTexte() && mot->DonneFin() <= DonneNbJetons()) {
            uint8_t codeA = 0;
            uint8_t codeB = 0;
            DonneCodesForme(mot->DonneFin() - 1, codeA, codeB);
            mot->MetsCodesForme(codeA, codeB);
        }
        mot->MetsDrapeauAnalyse2(true);
        mot->MetsDrapeauAnalyse1(true);
        typContexte c;
        c.AjouteTexte("Cette abréviation s’écrit sans point."_mr);
        const int32_t categorie = mot->EstLexie(231) || mot->ATrait(1416) ? 716 : 607;
        mot->SignaleDetectionListe0(12, 2, 319, &c, categorie, 1, 0);
        mot->MetsProprieteEtat(0x20);
    }
    // The filter runs with or without the period, and after the span has been widened, so it
    // judges the final extent.
    return FiltreLecture(mot);
}

// --- Confusion readings ---

void Analex::AjouteHomophones(Mot* mot)
{
    if (mot != nullptr) AjouteHomophones(mot, DonneTableHomophones());
}

void Analex::AjouteHomophones(Mot* mot, const TableHomophones& table)
{
    if (mot == nullptr) return;
    const std::vector<LigneHomophone>& lignes = table.DonneLignes();
    const int32_t* connues = DonneTableLexiesConnues();
    int premiere = -1;
    // Finds the first row of the word's lexeme. The loop further down stops at the first row of
    // another lexeme, so all rows of one lexeme must be adjacent in the table.
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (connues[lignes[i].lexieConnue] == mot->DonneNoLexie()) {
            premiere = static_cast<int>(i);
            break;
        }
    if (premiere < 0) return;
    Tas* tas = monTasCourant != nullptr ? monTasCourant : monTasPhrase;
    for (std::size_t i = static_cast<std::size_t>(premiere);
         i < lignes.size() && connues[lignes[i].lexieConnue] == mot->DonneNoLexie(); ++i) {
        const LigneHomophone& l = lignes[i];
        // A null test means that the row sets no such condition.
        if (l.testSeul != nullptr && !l.testSeul()) continue;
        if (l.testMot != nullptr && !l.testMot(mot)) continue;
        int32_t fin = mot->DonneFin();
        Mot* suivant = nullptr;
        if (l.categorieSuivant != 0) {
            // The row needs a following word: the first accepted reading that starts where this
            // word ends. The replacement then reaches to the end of that word; without one the row
            // is skipped.
            for (Mot* candidat : ListeLecturesDeCategorie(l.categorieSuivant, mot->DonneFin(), 0, false, nullptr))
                if (l.testCandidat == nullptr || l.testCandidat(candidat)) {
                    suivant = candidat;
                    break;
                }
            if (suivant == nullptr) continue;
            fin = suivant->DonneFin();
        }
        // A row whose fixed readings the lexicon does not all give is left
        // out whole, never applied with some of its readings.
        const std::vector<int> premiers = DepaqueteNumeros(l.premierEnsemble);
        const std::vector<int> seconds = DepaqueteNumeros(l.secondEnsemble);
        bool complete = true;
        for (int n : premiers) complete = complete && DonneEntreeMotEternel(n) != nullptr;
        for (int n : seconds) complete = complete && DonneEntreeMotEternel(n) != nullptr;
        if (!complete) continue;
        int32_t finPremier = fin;
        // With two sets, the first covers one token, or two when state bit 4 is set, and the
        // second covers the rest. For a word over [3, 4) followed by one over [4, 5), the first
        // readings take [3, 4) and the second [4, 5).
        if (l.secondEnsemble != 0) finPremier = mot->DonneDebut() + (mot->AEtatBit4() ? 2 : 1);
        // Agreement is taken from the following word when the row asked for one, otherwise from
        // the word being replaced.
        Mot* morpho = suivant != nullptr ? suivant : mot;
        // Files one replacement with its detection. When a category was reported, a copy is filed
        // under it too, so the same word stands under both categories.
        const auto ajoute = [&](Mot* lecture, uint16_t rapporte) {
            SignaleConfusionHomophone(lecture, l.noDetection, l.message.c_str(), l.categorieDetection, l.indicateur);
            if (l.octetNiveau == 0) lecture->MetsNiveau(3);
            AjouteMot(lecture);
            if (rapporte == kAuxiliaire206 || rapporte == kParticipe208) {
                Mot* copie = lecture->CopieDans(true, tas, this, false, false);
                if (copie != nullptr) {
                    copie->MetsCategorie(rapporte);
                    AjouteMot(copie);
                }
            }
        };
        for (int n : premiers) {
            Mot* lecture = DonneMotEternel(n, tas);
            if (lecture == nullptr) continue;
            lecture->MetsDebut(mot->DonneDebut());
            lecture->MetsFin(finPremier);
            lecture->AppliquePourcentagePoids(l.pourcentPoids);
            CopieTraitsLecture(mot, nullptr, lecture, 0, true, 2, nullptr);
            // Runs before the morphology copy, so a category set by the action is the one the copy
            // flags are tested against. For the second set the action comes after the copy and can
            // override what was copied.
            if (l.actionPremier != nullptr) l.actionPremier(lecture);
            uint16_t rapporte = 0;
            // In a two-part row the first reading takes no morphology, and the reported category
            // stays 0, so it is not doubled.
            if (l.secondEnsemble != 0)
                lecture->MetsProprieteEtat(0x20);
            else
                CopieTraitsLecture(nullptr, morpho, lecture, l.drapeauxCopie, false, 2, &rapporte);
            ajoute(lecture, rapporte);
        }
        // Nothing is left for the second set when the first already reaches the end of the span.
        if (l.secondEnsemble == 0 || finPremier >= fin) continue;
        for (int n : seconds) {
            Mot* lecture = DonneMotEternel(n, tas);
            if (lecture == nullptr) continue;
            lecture->MetsDebut(finPremier);
            lecture->MetsFin(fin);
            uint16_t rapporte = 0;
            CopieTraitsLecture(nullptr, morpho, lecture, l.drapeauxCopie, false, 2, &rapporte);
            if (l.actionSecond != nullptr) l.actionSecond(lecture);
            ajoute(lecture, rapporte);
        }
    }
}

void Analex::AjouteConfusionsFormes(Mot* mot, uint16_t trait)
{
    if (mot == nullptr) return;
    // Kept as a separate string because it is quoted in the message of each reading found.
    const std::string forme = Forme(mot);
    Confusion c;
    bool trouve = false;
    if (trait == 1427)
        trouve = Confusion1427(mot, forme, c);
    else if (trait == 1428)
        trouve = Confusion1428(mot, forme, c);
    else if (trait == 1426)
        trouve = Confusion1426(mot, forme, c);
    // An unknown trait ends here too, since no rule has run.
    if (!trouve || c.forme.empty()) return;
    Tas* tas = monTasPhrase != nullptr ? monTasPhrase : monTasCourant;
    Liste* trouvees = AnalyseForme(c.forme.c_str(), static_cast<int>(c.forme.size()), false, false, true, false, false,
                                   false, monInfo.client, tas, nullptr, 0);
    for (Mot* r : LecturesRetenues(trouvees)) {
        const uint16_t k = r->DonneCategorie();
        // The lookup can return other categories for the same spelling; just those the rule
        // expects are kept.
        if (k != c.categorie && (c.categorie2 == 0 || k != c.categorie2)) continue;
        r->MetsDebut(mot->DonneDebut());
        r->MetsFin(mot->DonneFin());
        // Level 0 is passed so that the rule's own level, set below, is the one that counts.
        CopieTraitsLecture(mot, nullptr, r, 0, true, 0, nullptr);
        r->MetsCodesForme(mot->DonneCodeFormeA(), mot->DonneCodeFormeB());
        // The weight of the original word must be set before the percentage, which would otherwise
        // be overwritten.
        r->MetsPoids(mot->DonnePoids());
        r->AppliquePourcentagePoids(c.pourcent);
        r->MetsNiveau(c.niveau);
        r->MetsRang(c.rang);
        typContexte contexte;
        contexte.AjouteTexte("Ne pas confondre \vG");
        contexte.AjouteTexte(forme.c_str());
        contexte.AjouteTexte("\vg et \vG");
        contexte.AjouteTexte(c.forme.c_str());
        contexte.AjouteTexte("\vg.");
        r->SignaleDetectionListe0(21, 2, c.numero, &contexte, c.categorieDetection, c.indicateur, 0);
        AjouteMot(r);
    }
}

// Covers every token and ignores the window that VerifieVariantes follows.
void Analex::AjouteConfusions()
{
    for (int32_t t = 0; t < DonneNbJetons(); ++t)
        for (Mot* m : LecturesRetenues(DonneMotsParDebut(t))) {
            // Readings at a distance from the text are already corrections, and no confusion is
            // built on them.
            if (m->DonneEcart() != 0) continue;
            // One trait is served per reading, in the order 1425, 1428, 1427, 1426. A reading with
            // both 1425 and 1428 gets its homophones and no ending rule.
            if (m->ATrait(1425))
                AjouteHomophones(m);
            else if (m->ATrait(1428)) {
                if (!(m->DonneNiveau() == 3 && m->DonneRang() == 2)) AjouteConfusionsFormes(m, 1428);
            } else if (m->ATrait(1427))
                AjouteConfusionsFormes(m, 1427);
            else if (m->ATrait(1426))
                AjouteConfusionsFormes(m, 1426);
        }
}

// --- Spelling variants ---

namespace {

// Two forms alike but for accents, ligatures (œ against oe) and the kind of
// blanks, dashes and apostrophes; case counts.
bool MemeFormeSansAccentsNiLigatures(const std::string& a, const std::string& b)
{
    constexpr int kOptions = UniChaine::kOptionLigatures | UniChaine::kOptionAccents | UniChaine::kOptionBlancsEtPonct;
    return UniChaine(a, UniChaine::kCodageMacRoman).Egal(UniChaine(b, UniChaine::kCodageMacRoman), kOptions);
}

}  // namespace

// The trait's text names another form of the word. If a reading of that form starts at the same
// token, one of the two is set aside; with trait 58, other readings may go as well.
void Analex::EliminerVariante(uint16_t trait, Mot* mot)
{
    // The reading is tested again because an earlier call in the same walk may have set it aside,
    // for instance the call for trait 58 just before the one for trait 45.
    if (mot == nullptr || !mot->EstRetenu() || !mot->ATrait(trait)) return;
    char tampon[Mot::kTailleTamponTexte] = {};
    const char* cible = trait == 58 ? mot->DonneTexteTrait(58, tampon) : mot->DonneTexteTraitBrut(45, 0);
    if (cible == nullptr || cible[0] == 0) return;
    const std::string attendue = cible;
    char tamponMot[Mot::kTailleTamponTexte] = {};
    const char* canoniqueMot = mot->DonneFormeCanonique(0, tamponMot);
    const std::size_t longueurMot = canoniqueMot != nullptr ? std::strlen(canoniqueMot) : 0;
    Mot* jumeau = nullptr;
    for (Mot* autre : LecturesRetenues(DonneMotsParDebut(mot->DonneDebut()))) {
        // Two exact readings do not compete: at least one of the pair must be at a distance from
        // the text.
        if (autre == mot || (mot->DonneEcart() == 0 && autre->DonneEcart() == 0)) continue;
        char t[Mot::kTailleTamponTexte] = {};
        const char* canonique = autre->DonneFormeCanonique(0, t);
        const std::string forme = canonique != nullptr ? canonique : "";
        // Trait 45 asks for the same reference lexeme but tolerates accents and ligatures; trait
        // 58 asks for the very same bytes and ignores the lexeme.
        if (trait == 45) {
            if (autre->DonneNoLexieReference() == mot->DonneNoLexieReference() &&
                MemeFormeSansAccentsNiLigatures(forme, attendue)) {
                jumeau = autre;
                break;
            }
        } else if (forme == attendue) {
            jumeau = autre;
            break;
        } else if (mot->DonneEcart() == 0 && !(autre->DonneCategorie() == 68 && autre->ADrapeauMorpho0()) &&
                   (forme.empty() || forme.size() == longueurMot)) {
            // With trait 58 and an exact word, readings met before the twin go if their canonical
            // form is empty or as long as the word's. If the word's has 5 bytes, a different form
            // of 5 bytes goes and one of 6 stays. This happens even when no twin is found in the
            // end.
            EcarteLecture(autre, 1);
        }
    }
    if (jumeau == nullptr) return;
    // The reading further from the text goes: with distances 2 for the twin and 1 for the word,
    // the twin is dropped. At equal distances the word itself goes.
    EcarteLecture(jumeau->DonneEcart() > mot->DonneEcart() ? jumeau : mot, 1);
}

namespace {

// Gives the test the signature with a context pointer that the list searches expect; the two
// predicates below do the same for EcarteInclus.
bool EstExactSansMorpho0Predicat(Mot* m, void*)
{
    return EstExactSansMorpho0(m);
}

bool EstCorrectionDouteusePredicat(Mot* m, void*)
{
    return EstCorrectionDouteuse(m);
}

bool ACorrectionSansIndicateur17Predicat(Mot* m, void*)
{
    return ACorrectionSansIndicateur17(m);
}

// Letters of a text: whether one is lower case, and whether one is a
// capital.
void Lettres(const char* texte, int32_t n, bool& minuscule, bool& majuscule)
{
    // The flags are raised and not cleared, so successive calls add up over several tokens.
    // Characters without case change neither.
    for (int32_t i = 0; i < n; ++i) {
        int casse = 0;
        DonneMinusculeEtCasse(texte[i], &casse);
        if (casse == 2) minuscule = true;
        if (casse == 1) majuscule = true;
    }
}

bool EstUnDe(const char* texte, int32_t n, const char* marques)
{
    // The zero test is needed because strchr also finds the terminator of the list of marks.
    return n == 1 && texte[0] != 0 && std::strchr(marques, texte[0]) != nullptr;
}

// Whether the sentence around a token is written in capitals: no lower-case
// letter and at least one capital before it, and the same after it unless
// it ends the sentence.
bool PhraseEnMajusculesAutour(const Analex& a, int32_t jeton, int32_t finMot)
{
    bool minuscule = false;
    bool majuscule = false;
    for (int32_t i = 0; i < jeton; ++i) Lettres(a.DonneTexteJeton(i), a.LongueurJeton(i), minuscule, majuscule);
    // Without any capital before the token the answer is no, so a word preceded by digits or
    // punctuation alone does not count as part of a sentence in capitals.
    if (minuscule || !majuscule) return false;
    if (finMot >= a.DonneNbJetons()) return true;
    bool minusculeApres = false;
    bool majusculeApres = false;
    for (int32_t i = finMot; i < a.DonneNbJetons(); ++i)
        Lettres(a.DonneTexteJeton(i), a.LongueurJeton(i), minusculeApres, majusculeApres);
    return !minusculeApres && majusculeApres;
}

}  // namespace

void Analex::VerifieVariantes()
{
    // The window set by the sentence driver or by RecupereAutour. An end that is zero or past the
    // last token stands for the end of the sentence.
    const int32_t premier = DonnePremierJeton() > 0 ? DonnePremierJeton() : 0;
    const int32_t fin =
        DonneFinJetons() > 0 && DonneFinJetons() <= DonneNbJetons() ? DonneFinJetons() : DonneNbJetons();
    // 1. Spelling variants.
    for (int32_t t = premier; t < fin; ++t)
        for (Mot* m : LecturesRetenues(DonneMotsParDebut(t))) {
            EliminerVariante(58, m);
            EliminerVariante(45, m);
        }
    // 2. Readings of indicator 2 where every token has an exact reading.
    for (int32_t t = premier; t < fin; ++t)
        for (Mot* m : LecturesRetenues(DonneMotsParDebut(t))) {
            if (!m->AIndicateurs(2) || !m->EstRetenu()) continue;
            bool couvert = true;
            for (int32_t i = m->DonneDebut(); i < m->DonneFin() && couvert; ++i) {
                Liste* l = DonneMotsParDebut(i);
                // A token where no reading starts counts as covered. One token that has readings
                // but no exact one is enough to keep the reading.
                couvert = l == nullptr || l->Debut == nullptr ||
                          ChercheMotDansListe(&EstExactSansMorpho0Predicat, nullptr, l, false) != nullptr;
            }
            if (couvert) EcarteLecture(m, 1);
        }
    // 3. Words in capitals read as proper nouns, unless the whole sentence
    // is in capitals (a word between brackets or after a colon still is).
    if (!estRequeteMotif && !EstSansTexte())
        for (int32_t t = premier; t < fin; ++t) {
            if (DonneCasseJeton(t) != 2) continue;
            // An empty token after the word belongs to it: for a word at token 4 with token 5
            // empty, the span ends at 6.
            const int32_t finMot = t + 1 < DonneNbJetons() && LongueurJeton(t + 1) == 0 ? t + 2 : t + 1;
            // Both sides are needed, so "(ONU)" is framed but "(ONU est" is not.
            const bool encadre = t > 0 && EstUnDe(DonneTexteJeton(t - 1), LongueurJeton(t - 1), "[{(,:") &&
                                 finMot < DonneNbJetons() &&
                                 EstUnDe(DonneTexteJeton(finMot), LongueurJeton(finMot), "]}).!?,");
            // Token 0 needs no test, since with nothing before it the function would answer no.
            if (t != 0 && !encadre && PhraseEnMajusculesAutour(*this, t, finMot)) continue;
            const LecturesRetenues lectures(DonneMotsParDebut(t));
            Mot* lecture = nullptr;
            // Without a reading that ends exactly with the word, the token is left as it is.
            for (Mot* m : lectures)
                if (m->DonneFin() == finMot) {
                    lecture = m;
                    break;
                }
            if (lecture == nullptr) continue;
            bool nonSignalee = false;
            for (Mot* m : lectures) nonSignalee = nonSignalee || EstCorrectionNonSignalee(m);
            if (nonSignalee) continue;
            // Readings that run past the word, such as a longer expression starting here, are
            // kept. The removal comes before the new reading is created, so it cannot touch it.
            for (Mot* m : lectures)
                if (m->DonneFin() <= finMot) EcarteLecture(m, 2);
            const char* texte = DonneTexteJeton(t);
            const int32_t n = LongueurJeton(t);
            std::string pliee(texte, static_cast<std::size_t>(n > 0 ? n : 0));
            for (char& c : pliee) c = DonneMinusculeEtCasse(c);
            CreeMotInconnu(texte, pliee.c_str(), n, t, finMot, 68, 102, true, nullptr, true);
        }
    // 4. An exact reading sets aside the doubtful corrections inside it, a
    // reading of indicator 17 the corrections without it.
    for (int32_t t = premier; t < fin; ++t) {
        // The first exact reading of the token is enough; the sweep is not repeated for the
        // others.
        for (Mot* m : LecturesRetenues(DonneMotsParDebut(t)))
            if (EstExact(m)) {
                EcarteInclus(m, &EstCorrectionDouteusePredicat, 6, false);
                break;
            }
        for (Mot* m : LecturesRetenues(DonneMotsParDebut(t)))
            if (m->AIndicateur17()) {
                EcarteInclus(m, &ACorrectionSansIndicateur17Predicat, 6, false);
                break;
            }
    }
}

// --- Derived readings ---

void Analex::SignalePluralVerbe(Mot* mot)
{
    if (mot == nullptr) return;
    typContexte c;
    c.AjouteTexte("Au pluriel, ne pas confondre la forme conjuguée du verbe \vG"_mr);
    char tampon[Mot::kTailleTamponTexte] = {};
    const char* infinitif = mot->DonneInfinitif(tampon);
    c.AjouteTexte(infinitif != nullptr ? infinitif : "");
    c.AjouteTexte("\vg et son participe passé."_mr);
    mot->SignaleDetectionListe0(22, 2, 48, &c, 135, 1, 0);
    mot->MetsDrapeauAnalyse1(true);
    // Replaces the weight outright, whatever the reading had before.
    mot->MetsPoids(89);
    mot->MetsRang(4);
    // The second reading, in category 208, is copied after the weight and rank are set. Just the
    // copy is filed here, not the reading passed in.
    if (mot->ExclutTrait2659EtLexie104()) {
        Tas* tas = monTasCourant != nullptr ? monTasCourant : monTasPhrase;
        Mot* copie = mot->CopieDans(true, tas, this, false, false);
        if (copie != nullptr) {
            copie->MetsCategorie(kParticipe208);
            AjouteMot(copie);
        }
    }
}

// Places a new reading over the same tokens as its source, then files it unless an equal one is
// there. The caller must go on with the returned pointer, which may be the older reading.
Mot* Analex::AjouteLectureDerivee(Mot* source, Mot* nouveau, uint16_t categorie, uint8_t niveau)
{
    if (source == nullptr || nouveau == nullptr) return nouveau;
    CopieTraitsLecture(source, nullptr, nouveau, 0, true, niveau, nullptr);
    uint8_t drapeaux = 0;
    // Categories 42 to 150, which include noun (45) and adjective (51), take gender and number.
    // Verbs and participles take the full verb morphology, and the rest take neither.
    if (categorie >= 42 && categorie <= 150)
        drapeaux = 1;
    else if (categorie == kVerbe || categorie == kParticipePasse || categorie == kParticipe208)
        drapeaux = 2;
    CopieTraitsLecture(nullptr, source, nouveau, drapeaux, false, 0, nullptr);
    // Reads the category the new reading had before it is overwritten below: a past participle
    // requested as an adjective is filed as 208.
    if (categorie == kAdjectif && nouveau->DonneCategorie() == kParticipePasse) categorie = kParticipe208;
    nouveau->MetsMotAssocie(source);
    nouveau->MetsCategorie(categorie);
    nouveau->MetsPoids(source->DonnePoids());
    nouveau->MetsDebut(source->DonneDebut());
    nouveau->MetsFin(source->DonneFin());
    nouveau->MetsCodesForme(source->DonneCodeFormeA(), source->DonneCodeFormeB());
    nouveau->Fige();
    // A duplicate has the same end, category, lexeme and form at the same start. The reading
    // already filed is returned and the new one stays out of the lists.
    for (Mot* m : LecturesRetenues(DonneMotsParDebut(nouveau->DonneDebut())))
        if (m != nouveau && m->DonneFin() == nouveau->DonneFin() && m->DonneCategorie() == nouveau->DonneCategorie() &&
            m->DonneNoLexie() == nouveau->DonneNoLexie() && m->DonneForme() != nullptr &&
            nouveau->DonneForme() != nullptr && std::strcmp(m->DonneForme(), nouveau->DonneForme()) == 0)
            return m;
    return AjouteMot(nouveau);
}

// Files a copy of the word under another form and morphology, leaving the word itself unchanged.
// One length serves for both forms passed in.
Mot* Analex::AjouteVarianteMorpho(Mot* mot, const char* formeMinuscule, const char* forme, int32_t longueur,
                                  uint16_t categorie, uint16_t modes, uint16_t temps, uint16_t personnes,
                                  uint16_t genre, uint16_t nombre, uint8_t rang, uint32_t pourcentPoids)
{
    if (mot == nullptr || formeMinuscule == nullptr || forme == nullptr) return nullptr;
    Tas* tas = monTasPhrase != nullptr ? monTasPhrase : monTasCourant;
    Mot* copie = mot->CopieDans(true, tas, this, false, false);
    if (copie == nullptr) return nullptr;
    std::string pliee(formeMinuscule, static_cast<std::size_t>(longueur > 0 ? longueur : 0));
    // Switches the case of the first letter, so the folded form must be passed in lower case to
    // come out with a capital.
    if (mot->AMajusculeInitiale() && !pliee.empty()) pliee[0] = static_cast<char>(InfoCar(pliee[0]).autreCasse);
    copie->MetsFormes(forme, pliee.c_str(), longueur);
    copie->MetsCategorie(categorie);
    copie->MetsGenreCourant(genre);
    copie->MetsMorphoVerbe(modes, temps, personnes);
    copie->MetsNombreCourant(nombre);
    copie->MetsDrapeauAnalyse1(true);
    copie->MetsDrapeauLecture0(false);
    copie->MetsRang(rang);
    copie->AppliquePourcentagePoids(pourcentPoids);
    copie->MetsNiveau(1);
    AjouteMot(copie);
    return copie;
}

void Analex::AjouteContraction(const char* contraction, const char* fin, const char* finPhrase, uint16_t genre,
                               uint16_t nombre)
{
    if (contraction == nullptr || fin == nullptr || fin <= contraction || EstSansTexte()) return;
    const int32_t jeton = monInfo.maPosJeton;
    // The contraction needs two tokens, its own and an empty one behind it, because it is read as
    // two words: at token 4, the preposition covers [4, 5) and the article [5, 6).
    if (jeton + 1 >= DonneNbJetons() || LongueurJeton(jeton + 1) != 0) return;
    Tas* tas = monTasCourant != nullptr ? monTasCourant : monTasPhrase;
    const auto longueur = static_cast<std::size_t>(fin - contraction);
    // The end of the sentence is tested before the next character is read. "aus" must stand alone,
    // so a longer word that begins this way does not match.
    const bool aus =
        longueur == 3 && std::strncmp(contraction, "aus", 3) == 0 && (fin >= finPhrase || EstSeparateurMacRoman(*fin));
    // The initial chooses the preposition and the length the article: "au" takes fixed readings 1
    // and 3, "du" takes 2 and 3, and four letters or more take 4 instead of 3.
    Mot* preposition = DonneMotEternel(contraction[0] == 'a' || contraction[0] == 'A' ? 1 : 2, tas);
    Mot* article = DonneMotEternel(longueur < 4 ? 3 : 4, tas);
    if (preposition == nullptr || article == nullptr) return;
    const uint8_t casse = DonneCasseJeton(jeton);
    preposition->MetsDebut(jeton);
    preposition->MetsFin(jeton + 1);
    preposition->MetsDrapeauAnalyse3(true);
    preposition->MetsEtatBit0(true);
    preposition->MetsCasse(casse == 2 || casse == 6 ? casse : 1);
    article->MetsDebut(jeton + 1);
    article->MetsFin(jeton + 2);
    article->MetsGenreCourant(genre);
    article->MetsNombreCourant(nombre);
    article->MetsEtatBit1(true);
    article->MetsEtatBit0(true);
    // Comes after gender and number, so that the form is rebuilt with them in place.
    article->RegenereForme(nullptr, 0);
    article->MetsCasse(casse == 2 ? 2 : 1);
    uint8_t codeA = 0;
    uint8_t codeB = 0;
    // Both halves get the form codes of the second token.
    DonneCodesForme(jeton + 1, codeA, codeB);
    for (Mot* m : {preposition, article}) {
        if (m->DonneCasse() == 2 || m->DonneCasse() == 6) m->MetsMajusculeInitiale(true);
        m->MetsCodesForme(codeA, codeB);
    }
    if (aus) {
        // The misspelling is kept as a correction: nonzero distances mean that neither half counts
        // as an exact reading, and AjouteConfusions passes over them.
        preposition->MetsDrapeauAnalyse1(true);
        preposition->MetsEcart(1);
        article->MetsDrapeauAnalyse1(true);
        article->MetsEcart(2);
    }
    FiltreLecture(preposition);
    FiltreLecture(article);
}

// Splits a reading of category 67 in two: the reading itself becomes the adjective and a copy
// becomes the noun. If the copy fails, the adjective remains alone.
void Analex::AjouteGentile(Mot* mot)
{
    if (mot == nullptr || mot->DonneCategorie() != 67) return;
    Tas* tas = monTasCourant != nullptr ? monTasCourant : monTasPhrase;
    Mot* nom = mot->CopieDans(true, tas, this, false, false);
    mot->MetsCategorie(kAdjectif);
    if (nom == nullptr) return;
    nom->MetsCategorie(kNom);
    // The less likely of the two loses weight: with a capital, as in "Français", the adjective is
    // reduced; in lower case, as in "français", the noun is.
    const bool majuscule = mot->FormeCouranteCommenceParMajuscule();
    (majuscule ? mot : nom)->AppliquePourcentagePoids(90);
    const uint8_t casse = EstSansTexte() ? 1 : DonneCasseJetons(mot->DonneDebut(), mot->DonneFin());
    for (Mot* m : {mot, nom}) {
        m->MetsCasse(casse);
        ::AppliqueCasse(casse, false, false, m);
    }
    // Just the noun is added here, and where it goes depends on the mode: the sentence lists, the
    // filter of a pattern search, or the list of a single form.
    if (EnPhrase()) {
        // A case that differs from the lexeme's costs one unit of distance, for the adjective as
        // for the noun. This applies within a sentence, not in the other two modes.
        for (Mot* m : {mot, nom})
            if (m->DonneCasse() != m->DonneCasseLexie()) m->AjouteEcart(1);
        AjouteMot(nom);
    } else if (estRequeteMotif) {
        // A pattern search keeps the noun only through its filters and
        // within its count of kept readings; the filter files it.
        FiltreLecture(nom);
    } else if (mesMotsForme != nullptr) {
        mesMotsForme->AjouteFin(nom);
    }
}
