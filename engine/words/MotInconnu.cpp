// Readings of words missing from the lexicon, and proper nouns joined from
// runs of capitalised words.
#include <cstring>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/DevinetteVerbes.h"
#include "engine/lexicon/FormesVerbales.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Analex.h"
#include "engine/words/AnalexComparaisons.h"
#include "engine/words/LecturesRetenues.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/PredicatsLexicaux.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "settings/_Reglages.h"

namespace {

constexpr int32_t kLongueurMaxInconnu = 200;
constexpr uint16_t kNomPropre = 68;
constexpr uint16_t kVerbe = 151;

// One row per category that can be guessed: the number of its detection, the name put in the
// message, and the fixed reading to clone before a vowel or h, or otherwise.
struct ClasseInconnu {
    uint16_t categorie;
    uint16_t noDetection;
    const char* nom;
    int devantVoyelle;
    int autrement;
};

constexpr ClasseInconnu kClasses[] = {
    {51, 314, "adjectif", 9, 10},    {35, 315, "adverbe", 11, 12}, {45, 316, "nom commun", 13, 14},
    {68, 317, "nom propre", 15, 16}, {151, 318, "verbe", 17, 17},
};

// Null for a category without a row; CreeMotInconnu then clones reading 0 unless it is a verb, and
// signals no detection.
const ClasseInconnu* Classe(uint16_t categorie)
{
    for (const ClasseInconnu& c : kClasses)
        if (c.categorie == categorie) return &c;
    return nullptr;
}

bool CommenceParVoyelleOuH(const char* forme)
{
    const char c = forme[0];
    const unsigned char k = ClasseCar(c);
    // An initial h counts like a vowel whether or not it is aspirated, since the spelling alone
    // does not tell.
    return k == kClasseMinVoyelle || k == kClasseMajVoyelle || c == 'h' || c == 'H';
}

// The fixed reading of a guessed verb, by the group of its ending rule.
int ClasseVerbe(const LemmeDevine* devinette)
{
    // A verb without a guess is treated like one of group 1; group 4 has its own reading and the
    // remaining groups share 18.
    if (devinette == nullptr) return 17;
    switch (devinette->maRegle.groupe) {
        case 1: return 17;
        case 4: return 19;
        default: return 18;
    }
}

bool EstApostrophe(char c)
{
    // In MacRoman, AB is the acute accent, and D4 and D5 are the curved single quotes.
    return c == '\'' || c == '`' || c == '\xAB' || c == '\xD4' || c == '\xD5';
}

// A reading's form for a join: the form asked, else its written form.
const char* FormePour(const char* demandee, const Mot* mot)
{
    if (demandee != nullptr && demandee[0] != 0) return demandee;
    const char* f = mot->DonneForme();
    return f != nullptr ? f : "";
}

// Appends a reading's form to a joined form, with the separator that the
// reading asks for.
void Joins(std::string& joint, const char* forme, const Mot* mot, bool premier)
{
    if (!premier) {
        // The hyphen comes first: "Jean" then "Paul" with state bit 4 gives "Jean-Paul", without
        // it "Jean Paul". After an apostrophe nothing is added, so "L'" then "Isle" gives
        // "L'Isle".
        if (mot->AEtatBit4())
            joint += '-';
        else if (joint.empty() || !EstApostrophe(joint.back()))
            joint += ' ';
    }
    joint += forme;
}

}  // namespace

// Makes a guessed reading by cloning a fixed one and filling in span, forms, codes, case and
// weight from the text. The reading goes through FiltreLecture and is returned; the extra readings
// of a verb are only handed to FiltreLecture. Null means bad input, a text of 200 bytes or more,
// no pool, or no reading to clone.
Mot* Analex::CreeMotInconnu(const char* forme, const char* formeMinuscule, int32_t longueur, int32_t debut, int32_t fin,
                            uint16_t categorie, uint8_t poids, bool drapeauLecture2, const LemmeDevine* devinette,
                            bool signale)
{
    if (forme == nullptr || formeMinuscule == nullptr || longueur < 0 || longueur >= kLongueurMaxInconnu)
        return nullptr;
    // The texts and the readings made below are placed in this same pool, the current one if there
    // is one, else the sentence's.
    Tas* tas = monTasCourant != nullptr ? monTasCourant : monTasPhrase;
    if (tas == nullptr) return nullptr;
    char* ecrite = tas->CopieChaine(forme, static_cast<uint64_t>(longueur));
    char* pliee = tas->CopieChaine(formeMinuscule, static_cast<uint64_t>(longueur));

    // The class cloned: by category and initial.
    const ClasseInconnu* classe = Classe(categorie);
    int numero = 0;
    if (categorie == kVerbe) {
        numero = ClasseVerbe(devinette);
    } else if (classe != nullptr) {
        numero = CommenceParVoyelleOuH(pliee) ? classe->devantVoyelle : classe->autrement;
        if (categorie == kNomPropre) {
            // Two hyphens or more choose another fixed reading: "port-au-prince" takes 20, while
            // "jean-paul", with one, keeps 16.
            int tirets = 0;
            for (int32_t i = 0; i < longueur; ++i) tirets += pliee[i] == '-' ? 1 : 0;
            if (tirets >= 2) numero = 20;
        }
    }
    Mot* mot = DonneMotEternel(numero, tas);
    if (mot == nullptr) return nullptr;
    mot->MetsCategorie(categorie);
    mot->MetsDebut(debut);
    mot->MetsFin(fin);
    mot->MetsFormes(ecrite, pliee, longueur);
    mot->MetsFormesInitiales(ecrite, pliee, longueur);
    // The lexeme takes the written form for now; a guessed verb replaces it further down with its
    // lemma.
    mot->MetsFormeLexie(ecrite, longueur);
    uint8_t codeA = 0;
    uint8_t codeB = 0;
    // The end is exclusive, so the last token is fin - 1; its codes describe what follows the
    // word. Without a text, or with an end of 0, both codes stay 0.
    if (!EstSansTexte() && fin > 0) DonneCodesForme(fin - 1, codeA, codeB);
    mot->MetsCodesForme(codeA, codeB);
    mot->MetsGenreCourant(3);
    mot->MetsNombreCourant(3);

    // A verb takes the guess's morphology and form variant; its lemma is
    // the stem with the guess's replacement ending.
    const bool verbe = categorie == kVerbe && devinette != nullptr;
    const uint8_t modes = verbe ? devinette->maRegle.modes : 0;
    if (verbe) {
        // When the guess allows the infinitive, this reading takes that mood alone; the other
        // moods go to copies made further down, so one reading does not mix them.
        if ((modes & kModeInfinitif) != 0)
            mot->MetsMorphoVerbe(kModeInfinitif, kTempsPresent, 0);
        else
            mot->MetsMorphoVerbe(modes, devinette->maRegle.temps, devinette->maRegle.personnes);
        // The variants are chosen when the flags are false, not when they are true.
        if (!devinette->monPremierDrapeau) mot->ChoisisVariante4096();
        if (!devinette->monSecondDrapeau) mot->ChoisisVariante64();
        const std::string lemme = DonneLemmeDevine(pliee, longueur, *devinette);
        // The lemma is a local string, so it has to be copied into the pool before this block
        // ends.
        mot->MetsFormeLexie(tas->CopieChaine(lemme.data(), lemme.size()), static_cast<int32_t>(lemme.size()));
    }
    ReporteNoLexie(mot);
    mot->MetsDrapeauMorpho0(true);
    // The lexeme made here carries the mark of lexemes missing from the
    // lexicon.
    if (mot->DonneLexieLecture() != nullptr) mot->DonneLexieLecture()->MetsDrapeau(true);
    mot->MetsPoids(poids);
    mot->MetsDrapeauLecture2(drapeauLecture2);
    mot->MetsEcart(1);
    // Without a text there are no tokens to read a case from, and code 1 is used.
    const uint8_t casse = EstSansTexte() ? 1 : DonneCasseJetons(debut, fin);
    mot->MetsCasse(casse);
    // The lexeme made from the text takes the text's case.
    if (mot->DonneLexieLecture() != nullptr) mot->DonneLexieLecture()->MetsCasse(casse);
    ::AppliqueCasse(casse, false, false, mot);

    const _Reglages* reglages = DonneReglages();
    if (categorie == kNomPropre) {
        mot->MetsMajusculeInitiale(true);
        // Missing settings count as alerts switched off: the proper noun is kept, but leaves here
        // without a detection even if signale is true.
        if (reglages == nullptr || reglages->majuscules.alerterMotsInconnus == 0) {
            FiltreLecture(mot);
            return mot;
        }
    }
    if (signale && classe != nullptr) {
        // The setting changes two things together: the sentence that offers the personal
        // dictionary, and the number 316 instead of 123 passed with the detection.
        const bool dicoPerso = reglages != nullptr && reglages->majuscules.proposerDicoPerso != 0;
        typContexte c;
        c.AjouteMot(mot, 131);
        c.AjouteTexte(" semble ici être un "_mr);
        c.AjouteTexte(classe->nom);
        c.AjouteTexte(", mais il ne figure pas au dictionnaire.");
        if (dicoPerso) c.AjouteTexte(" Si c’est bien le mot voulu, ajoutez-le à votre dictionnaire personnel."_mr);
        mot->SignaleDetectionListe0(52, categorie == kNomPropre ? 1 : 2, classe->noDetection, &c, dicoPerso ? 316 : 123,
                                    1, 0);
    }
    if (verbe && (modes & kModeInfinitif) != 0) {
        // The other moods of the guess, its participle and past participle.
        if ((modes & ~kModeInfinitif) != 0) {
            mot->MetsDrapeauMorpho3(true);
            Mot* autres = mot->CopieDans(true, tas, this, false, false);
            if (autres != nullptr) {
                // The copy takes the moods left once the infinitive is removed. The past
                // participle's bit, if set, stays in this mask and also brings the two further
                // readings below.
                autres->MetsMorphoVerbe(modes & ~kModeInfinitif, devinette->maRegle.temps,
                                        devinette->maRegle.personnes);
                autres->MetsCategorie(kVerbe);
                FiltreLecture(autres);
            }
        }
        if ((modes & kModeParticipePasse) != 0) {
            Mot* participe = mot->CopieDans(true, tas, this, false, false);
            if (participe != nullptr) {
                participe->MetsMorphoVerbe(1, 1, 1);
                participe->MetsCategorie(kVerbe);
                // The last byte of the lower-case form chooses the participle's variant: in
                // MacRoman, 8E is é and 8F is è. Any other ending, or an empty form, leaves the
                // variant as copied.
                const char derniere = longueur > 0 ? pliee[longueur - 1] : 0;
                if (derniere == '\x8E')
                    participe->ChoisisVariante4096();
                else if (derniere == '\x8F')
                    participe->ChoisisVariante64();
                FiltreLecture(participe);
            }
            Mot* passe = mot->CopieDans(true, tas, this, false, false);
            if (passe != nullptr) {
                // Besides the participle kept as a verb, a second copy carries category 208, so
                // both analyses stay open.
                passe->MetsCategorie(208);
                FiltreLecture(passe);
            }
        }
    }
    // The main reading is filtered after its copies have been taken from it.
    FiltreLecture(mot);
    return mot;
}

// Joins consecutive readings into one proper noun that runs from the first one's start to the last
// one's end. Two texts are built side by side, from the initial forms and from the text forms.
// Null comes back for an empty chain, a null reading, too long a text or a failed creation.
Mot* Analex::JoinsNomPropre(const std::vector<Mot*>& mots, int score, bool signale)
{
    if (mots.empty() || mots.front() == nullptr || mots.back() == nullptr) return nullptr;
    std::string ecrite;
    std::string texte;
    // The limit is 100 bytes per word, but CreeMotInconnu also refuses 200 bytes or more: three
    // words may reach 299 here and still give null there.
    const std::size_t limite = 100 * mots.size();
    char tampon[Mot::kTailleTamponTexte];
    bool premier = true;
    for (Mot* m : mots) {
        if (m == nullptr) return nullptr;
        // The buffer serves both forms in turn. Joins copies each form at once, before the next
        // call writes over it; emptying it first keeps the previous word's text from showing.
        tampon[0] = 0;
        Joins(ecrite, FormePour(m->DonneFormeInitiale(tampon, sizeof(tampon)), m), m, premier);
        tampon[0] = 0;
        Joins(texte, FormePour(m->DonneFormeTexte(tampon, sizeof(tampon)), m), m, premier);
        premier = false;
        if (ecrite.size() >= limite || texte.size() >= limite) return nullptr;
    }
    const int32_t debut = mots.front()->DonneDebut();
    const int32_t fin = mots.back()->DonneFin();
    // Compares the joined form with the tokens of the sentence. If they agree, the word is at most
    // signalled as unknown; if not, that detection is held back and the one for a misspelt word is
    // added below.
    const bool egal = EgaleTexteJetons(ecrite.c_str(), static_cast<int32_t>(ecrite.size()), debut, fin);
    // The bounds keep the weight within a byte: 100 becomes 128, 85 becomes 108 and 0 stays 0.
    if (score < 0) score = 0;
    if (score > 100) score = 100;
    // Both forms have the length of the written one.
    texte.resize(ecrite.size(), ' ');
    // One length serves for both texts, which is why the text form was first padded with blanks or
    // cut to match.
    Mot* mot = CreeMotInconnu(ecrite.c_str(), texte.c_str(), static_cast<int32_t>(ecrite.size()), debut, fin,
                              kNomPropre, static_cast<uint8_t>(score * 128 / 100), false, nullptr, signale && egal);
    if (mot == nullptr || egal) return mot;
    typContexte c;
    c.AjouteTexte("Ce mot semble mal écrit."_mr);
    mot->SignaleDetectionListe0(58, 2, 319, &c, 119, 2, 0);
    mot->MetsDrapeauAnalyse1(true);
    mot->MetsEcart(1);
    return mot;
}

namespace {

bool EstNomPropreExactPredicat(Mot* m, void*)
{
    return EstNomPropreExact(m);
}

bool EstNomPropreSemantiquePredicat(Mot* m, void*)
{
    return EstNomPropreSemantique(m);
}

bool EstLexie73(Mot* m, void*)
{
    return m->EstLexie(73);
}

bool ToutesLectures(Mot*, Mot*, void*)
{
    return true;
}

// Whether a chain of readings may be joined as one proper noun.
bool ChaineAdmise(const std::vector<Mot*>& chaine, int score)
{
    // A single word has nothing to be joined with, and a score worn down to 0 refuses the chain.
    if (score <= 0 || chaine.size() < 2) return false;
    Mot* premier = chaine.front();
    Mot* dernier = chaine.back();
    if (premier->EstLexie(lexie::mont) || premier->DonneEcart() > 2 || dernier->AEtatBit2() || premier->EstVerbeFini())
        return false;
    // The first test holds as soon as a word stands between the first and the last. For two
    // adjacent words the first one ends where the last begins, so one of the other conditions has
    // to hold: no trait 1783, another proper-noun reading of the kinds tested, or a guessed first
    // word.
    const bool separable = premier->DonneFin() != dernier->DonneDebut() || !premier->ATraitSemantique(1783) ||
                           premier->ChercheAutreLecture(&EstNomPropreExactPredicat, nullptr) != nullptr ||
                           (Teste(DonnePredicatsLexicaux().trait1223Ou1224Ou1227, premier) &&
                            premier->ChercheAutreLecture(&EstNomPropreSemantiquePredicat, nullptr) != nullptr) ||
                           premier->ADrapeauMorpho0();
    if (!separable) return false;
    // With lexeme 246 at the end, trait 1645 on the first word is enough to refuse; with another
    // ending, the last word must also have a reading of lexeme 73.
    if (dernier->EstLexie(246)) return !premier->ATraitSemantiqueQualifie(1645, 0);
    return !premier->ATraitSemantiqueQualifie(1645, 0) || dernier->ChercheAutreLecture(&EstLexie73, nullptr) == nullptr;
}

}  // namespace

// The steps depend on their order: the joins add readings, the following steps set some aside, and
// the last one looks at what is still retained to settle the detections.
void Analex::TraiteMotsInconnus()
{
    const int32_t premier = DonnePremierJeton() > 0 ? DonnePremierJeton() : 0;
    // An end that is not set, or that lies past the last token, falls back to the number of
    // tokens.
    const int32_t fin =
        DonneFinJetons() > 0 && DonneFinJetons() <= DonneNbJetons() ? DonneFinJetons() : DonneNbJetons();

    // 1. An exact proper noun after a proper noun without distance: joined.
    for (int32_t t = premier; t < fin; ++t) {
        Mot* exact = ChercheNomPropreExact(DonneMotsParDebut(t));
        if (exact == nullptr) continue;
        // Readings ending at t touch the one that starts at t, so the two are neighbours with no
        // token between them.
        Mot* avant = ChercheNomPropreSansEcart(DonneMotsParFin(t));
        if (avant == nullptr) continue;
        // A proper noun already covering both words gives way to the joined one. It is looked up
        // before the join, which makes a reading of the same span that could be found in its
        // place.
        Mot* large = ChercheNomPropreFinissantA(DonneMotsParDebut(avant->DonneDebut()), exact->DonneFin());
        if (large != nullptr) EcarteLecture(large, 4);
        Mot* joint = JoinsNomPropre({avant, exact}, 100, false);
        if (joint != nullptr) {
            joint->MetsDrapeauLecture2(true);
            // Puts back to 0 the distance that CreeMotInconnu sets to 1.
            joint->MetsEcart(0);
        }
        EcarteLecture(avant, 4);
        EcarteLecture(exact, 4);
    }

    // 2. Chains of capitalised words.
    int penalite = 10;
    for (int32_t t = premier; t < fin; ++t) {
        Mot* m = ChoisisNomPropre(DonneMotsParDebut(t), true);
        if (m == nullptr) continue;
        std::vector<Mot*> chaine{m};
        bool avecEcart = m->DonneEcart() != 0;
        // A word with a distance starts at 100, one without at 100 less the current penalty, 90
        // for the first chain. Each further word without a distance lowers the score.
        int score = avecEcart ? 100 : 100 - penalite;
        int pas = penalite;
        // Each step moves at least one token: the walk is bounded by the
        // sentence.
        for (int garde = 0; garde < DonneNbJetons(); ++garde) {
            Mot* p = chaine.front()->DonneDebut() > 0
                         ? ChoisisNomPropre(DonneMotsParFin(chaine.front()->DonneDebut()), true)
                         : nullptr;
            // The word found must begin strictly earlier, or the same start would be met again
            // without progress.
            if (p == nullptr || p->DonneDebut() >= chaine.front()->DonneDebut()) break;
            // Read before the insertion, while the front of the chain is still the word to the
            // right. Lexeme 1047 in front of a word with state bit 4 joins at no cost.
            const bool lexie1047 = p->EstLexie(1047) && chaine.front()->AEtatBit4();
            chaine.insert(chaine.begin(), p);
            pas = lexie1047 ? 0 : 10;
            if (p->DonneEcart() != 0) {
                avecEcart = true;
            } else {
                score -= pas;
                // The very first token costs 15 more, a capital being normal there. A word at
                // token 1 starts at 90, falls to 65 with such a neighbour, and the joined noun
                // gets weight 83.
                if (p->DonneDebut() == 0 && !lexie1047) score -= 15;
            }
        }
        for (int garde = 0; garde < DonneNbJetons(); ++garde) {
            // Going right, each word without a distance costs the step left by the last move to
            // the left, so 0 after a free one.
            Mot* n = ChoisisNomPropre(DonneMotsParDebut(chaine.back()->DonneFin()), true);
            if (n == nullptr || n->DonneFin() <= chaine.back()->DonneFin()) break;
            chaine.push_back(n);
            if (n->DonneEcart() != 0)
                avecEcart = true;
            else
                score -= pas;
        }
        if (score < 0) score = 0;
        // The unknown-word detection is asked for only if some word of the chain has a distance.
        if (ChaineAdmise(chaine, score)) JoinsNomPropre(chaine, score, avecEcart);
        // The step carries over to the next chain, whose first word and first steps to the right
        // then use it.
        penalite = pas;
        // Skips the words just walked, joined or not, so they do not start a chain again: with an
        // end of 5, t becomes 4 and the loop goes on at 5.
        if (chaine.back()->DonneFin() - 1 > t) t = chaine.back()->DonneFin() - 1;
    }

    // 3. A verb that starts the sentence.
    EcarteVerbeInitial();

    // 4. Locutions of capitalised words set aside the readings inside them.
    for (int32_t t = premier; t < fin; ++t) {
        int32_t finNoms = 0;
        if (ChercheFinNomsCapitalises(DonneMotsParDebut(t), &finNoms)) EcarteInterieurs(t, finNoms);
    }

    // 5. Guessed readings duplicated by another of the same span and
    // category.
    for (int32_t t = premier; t < fin; ++t)
        for (Mot* m : LecturesRetenues(DonneMotsParDebut(t))) {
            // Both readings must still be retained when compared. Of two guesses alike, the first
            // is set aside and then no longer counts against the second, so one remains.
            if (!m->ADrapeauMorpho0() || !m->EstRetenu()) continue;
            for (Mot* autre : LecturesRetenues(DonneMotsParDebut(t)))
                if (autre != m && autre->EstRetenu() && MemeSpanMemeCategorie(m, autre)) {
                    EcarteLecture(m, 1);
                    break;
                }
        }

    // 6. The indicator of the detections of proper nouns.
    for (int32_t t = premier; t < fin; ++t)
        for (Mot* m : LecturesRetenues(DonneMotsParDebut(t))) {
            if (m->DonneCategorie() != kNomPropre || m->DonneListe(0) == nullptr) continue;
            // The predicate accepts any reading, so this asks whether another one exists at all.
            // It comes after the removals above, which may have left the noun alone.
            const bool seule =
                m->DonneEcart() <= 1 && ChercheAutreLectureRelative(m, &ToutesLectures, nullptr, false) == nullptr;
            for (Cellule* c = m->DonneListe(0)->Debut; c != nullptr; c = c->suivant) {
                auto* d = static_cast<typDetection*>(c->donnee);
                // Only detections still holding 8 are settled, to 2 for a noun that stands alone
                // and to 1 for one with rivals; other values are left as they are.
                if (d != nullptr && d->mesIndicateurs == 8) d->mesIndicateurs = seule ? 2 : 1;
            }
        }
}

// Gives a second reading, as a proper noun over the same span, to known words of four categories
// that may be one. The original reading stays beside it.
void Analex::AjouteNomsPropresCommuns()
{
    const int32_t premier = DonnePremierJeton() > 0 ? DonnePremierJeton() : 0;
    const int32_t fin =
        DonneFinJetons() > 0 && DonneFinJetons() <= DonneNbJetons() ? DonneFinJetons() : DonneNbJetons();
    for (int32_t t = premier; t < fin; ++t)
        for (Mot* m : LecturesRetenues(DonneMotsParDebut(t))) {
            const uint16_t k = m->DonneCategorie();
            // Guesses carry this flag from CreeMotInconnu and are passed over, so a guessed word
            // does not give rise to another guess.
            if (m->ADrapeauMorpho0() || (k != 45 && k != 51 && k != 208 && k != kVerbe)) continue;
            uint8_t poids = 0;
            // The weight is filled in by this test and handed on to the new reading.
            if (!m->PeutEtreNomPropre(&poids, true)) continue;
            const char* forme = m->DonneForme();
            if (forme == nullptr) continue;
            const char* pliee = m->DonneFormeMinusculeFigee();
            const auto n = static_cast<int32_t>(std::strlen(forme));
            // CreeMotInconnu copies the same number of bytes from both texts, so a frozen form
            // that is absent or of another length is replaced by the written one.
            if (pliee == nullptr || static_cast<int32_t>(std::strlen(pliee)) != n) pliee = forme;
            Mot* nom = CreeMotInconnu(forme, pliee, n, m->DonneDebut(), m->DonneFin(), kNomPropre, poids, false,
                                      nullptr, false);
            if (nom == nullptr) continue;
            // One bit per category keeps track of what the noun was made from; the last value
            // stands for the verb, the only category left after the filter above.
            const uint64_t origine = k == 45    ? 0x400000000ull
                                     : k == 51  ? 0x800000000ull
                                     : k == 208 ? 0x1000000000ull
                                                : 0x200000000ull;
            nom->MetsIndicateurs(origine, true);
            if (Teste(DonnePredicatsLexicaux().origineNomPropre, m)) nom->MetsIndicateurs(0x2000000000ull, true);
        }
}
