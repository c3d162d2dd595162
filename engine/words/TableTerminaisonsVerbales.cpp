// The verb-ending confusions, the word detections they and the other word
// checks file, the spelling detection of a misspelled word and the readings
// of a category at a token.
#include "engine/words/TableTerminaisonsVerbales.h"

#include <cstring>

#include "base/bytes/ComparaisonsPliees.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/PredicatsLexicaux.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

namespace {

constexpr uint16_t kVerbe = 151;
constexpr uint16_t kParticipePasse = 205;
constexpr uint16_t kAuxiliaire = 207;
constexpr uint16_t kParticipe208 = 208;
constexpr uint16_t kNom = 45;
constexpr uint16_t kAdjectif = 51;
constexpr uint16_t kDeterminant = 53;
constexpr uint16_t kPronomClitique = 108;
// These two bound a range: PronomSujetAvant accepts every category from 146 to 150, so the numbers
// between them count as well.
constexpr uint16_t kPronomEn = 146;
constexpr uint16_t kPronomY = 150;
constexpr uint16_t kPronomSujet = 113;

// Walks the list until `f` accepts a retained reading; null entries and readings not retained
// never reach `f`. A null list answers false, so the tests written as `!ExisteDans(...)` succeed
// on a token without readings. Some callers ignore the answer and use `f` to capture the reading
// found.
template <class F>
bool ExisteDans(Liste* liste, F&& f)
{
    if (liste == nullptr) return false;
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        Mot* mot = static_cast<Mot*>(c->donnee);
        if (mot != nullptr && mot->EstRetenu() && f(mot)) return true;
    }
    return false;
}

bool EstVerbeOuAuxiliaire(const Mot* m)
{
    return m->DonneCategorie() == kVerbe || m->DonneCategorie() == kAuxiliaire;
}

// Without settings the answer is 0, the value TesteSansVerbeSelonAuteur requires and one that
// TesteAdjectifSelonAuteur does not refuse: both rules stay active when nothing is configured.
uint8_t PremierCodeAuteur(const Analex& analex)
{
    const _Reglages* r = analex.DonneReglages();
    return r != nullptr ? r->auteur.habilete : 0;
}

void AjouteEmphase(typContexte& c, const char* texte)
{
    c.AjouteTexte("\vG");
    c.AjouteTexte(texte);
    c.AjouteTexte("\vg");
}

// A verb without an infinitive leaves an empty pair of emphasis markers in the sentence, so a null
// pointer never reaches the message.
void AjouteInfinitif(typContexte& c, const Mot* mot)
{
    char tampon[Mot::kTailleTamponTexte] = {};
    const char* inf = mot->DonneInfinitif(tampon);
    AjouteEmphase(c, inf != nullptr ? inf : "");
}

// Case, the detection, analysis flag 1: what every signal does first.
void Depose(Mot* mot, uint16_t type, uint16_t numero, typContexte& c, int32_t categorie, uint16_t indicateur = 1)
{
    // The case is not applied here: each caller runs AppliqueCasse before composing its message,
    // which often quotes the reading itself.
    mot->SignaleDetectionListe0(type, 2, numero, &c, categorie, indicateur, 0);
    mot->MetsDrapeauAnalyse1(true);
}

// The level is 1 for every signal that comes through here; the rank is what differs, from 1 for
// the noun confusion to 19 for the future in -ai. SignaleTerminaisonNous, SignaleMotMalEcrit,
// SignaleDeuxAccents and SignaleTerminaisonFautive do not call it.
void NiveauRang(Mot* mot, uint8_t rang)
{
    mot->MetsNiveau(1);
    mot->MetsRang(rang);
}

}  // namespace

// --- Tests ---

bool TesteToujours(Analex&, int32_t, int32_t, int32_t, bool)
{
    // The parameters exist for the signature shared by the table's tests. In a row that uses this
    // one, the filter alone decides which readings are refused.
    return true;
}

// True when the token has no verb reading that would explain it as written. A stem of 3 is refused
// outright; from 4 on, the readings that start at the token decide.
bool TesteSansVerbe(Analex& analex, int32_t jeton, int32_t, int32_t longueurRadical, bool)
{
    if (longueurRadical < 4) return false;
    const PredicatsLexicaux& p = DonnePredicatsLexicaux();
    return !ExisteDans(analex.DonneMotsParDebut(jeton), [&](Mot* m) {
        // Mode 16 is the infinitive (see FiltreInfinitif), tested as a bit so that a reading with
        // several modes blocks too. The level excuses a conjugated reading only; an infinitive
        // blocks whatever its level.
        return (Teste(p.verbeConjugue, m) && !m->ANiveau1A4()) ||
               (EstVerbeOuAuxiliaire(m) && (m->DonneModesCourants() & 16) != 0);
    });
}

bool TesteSansVerbeSelonAuteur(Analex& analex, int32_t jeton, int32_t longueurJeton, int32_t longueurRadical,
                               bool majuscule)
{
    return TesteSansVerbe(analex, jeton, longueurJeton, longueurRadical, majuscule) && PremierCodeAuteur(analex) == 0;
}

// The subject pronoun before the token that `accepte` takes (any one when
// null): the readings ending at the token, then, past object pronouns and
// «ne» («vous le fermé», «ils ne le prendent»), at most four steps back.
const Mot* PronomSujetAvant(Analex& analex, int32_t jeton, bool (*accepte)(const Mot*))
{
    // Each step looks twice at the readings that end at `jeton`: first for a subject, then for a
    // word to cross. With one position per word, «vous le fermé» starts at 2, crosses «le» to 1
    // and finds «vous». The fourth step must find the subject itself, so at most three words can
    // stand between it and the token.
    for (int pas = 0; pas < 4 && jeton > 0; ++pas) {
        Liste* avant = analex.DonneMotsParFin(jeton);
        const Mot* sujet = nullptr;
        ExisteDans(avant, [&](Mot* m) {
            // A subject that `accepte` refuses does not end the search: the other readings are
            // still tried, and the same word may then be crossed below through an object-pronoun
            // reading.
            if (m->DonneCategorie() != kPronomSujet || (accepte != nullptr && !accepte(m))) return false;
            sujet = m;
            return true;
        });
        if (sujet != nullptr) return sujet;
        int32_t debut = -1;
        ExisteDans(avant, [&](Mot* m) {
            const uint16_t c = m->DonneCategorie();
            const char* f = m->DonneForme();
            // \xD5 is the typographic apostrophe in Mac Roman. Each byte is read only once the one
            // before it has matched, so a short form is never read past its NUL. After an
            // apostrophe the rest of the form is not looked at, whereas «ne» must end there.
            const bool ne =
                f != nullptr && f[0] == 'n' && (f[1] == '\'' || f[1] == '\xD5' || (f[1] == 'e' && f[2] == 0));
            // The start must lie strictly before `jeton`: every step then moves back, and a
            // reading that begins at the token itself cannot hold the walk in place.
            if ((c == kPronomClitique || (c >= kPronomEn && c <= kPronomY) || ne) && m->DonneDebut() < jeton) {
                debut = m->DonneDebut();
                return true;
            }
            return false;
        });
        // The word before is neither a subject nor one that may be crossed, a noun for instance:
        // the search stops rather than reaching for a pronoun further away.
        if (debut < 0) return nullptr;
        jeton = debut;
    }
    return nullptr;
}

namespace {

// A second-person plural subject stands before the token: « vous », maybe
// with object pronouns or « ne » between (« vous le fermé »).
bool SujetDeuxiemePluriel(Analex& analex, int32_t jeton)
{
    // Person 2 and number 2 are tested as bits, so a pronoun that also carries other persons or
    // numbers is accepted. The lambda must stay without captures, because it is passed as a plain
    // function pointer.
    return PronomSujetAvant(analex, jeton, [](const Mot* m) {
               return (m->DonnePersonnesCourantes() & 2) != 0 && (m->DonneNombreCourant() & 2) != 0;
           }) != nullptr;
}

}  // namespace

// Used by the row that turns -er into -ez. A word in -er that already has a retained infinitive
// reading fails TesteSansVerbe, so «vous» before it is not enough to propose the -ez form.
bool TesteSansVerbeApresVous(Analex& analex, int32_t jeton, int32_t longueurJeton, int32_t longueurRadical,
                             bool majuscule)
{
    return TesteSansVerbe(analex, jeton, longueurJeton, longueurRadical, majuscule) &&
           SujetDeuxiemePluriel(analex, jeton);
}

bool TesteSansVerbeSelonAuteurApresVous(Analex& analex, int32_t jeton, int32_t longueurJeton, int32_t longueurRadical,
                                        bool majuscule)
{
    return TesteSansVerbeSelonAuteur(analex, jeton, longueurJeton, longueurRadical, majuscule) &&
           SujetDeuxiemePluriel(analex, jeton);
}

// A conjugated verb does not block here; a past participle or an auxiliary does, whatever its
// level or flags. «écri» has a stem of 3 and may lead to «écrit», while «pri», with a stem of 2,
// is refused.
bool TesteSansParticipe(Analex& analex, int32_t jeton, int32_t, int32_t longueurRadical, bool)
{
    if (longueurRadical < 3) return false;
    return !ExisteDans(analex.DonneMotsParDebut(jeton), [](Mot* m) {
        return m->DonneCategorie() == kParticipePasse || m->DonneCategorie() == kAuxiliaire;
    });
}

// The modes must equal 32 for a reading to block: one that carries the present participle together
// with other modes does not count as one here.
bool TesteSansParticipePresent(Analex& analex, int32_t jeton, int32_t, int32_t longueurRadical, bool)
{
    if (longueurRadical < 2) return false;
    return !ExisteDans(analex.DonneMotsParDebut(jeton),
                       [](Mot* m) { return EstVerbeOuAuxiliaire(m) && m->DonneModesCourants() == 32; });
}

// The strictest of the tests on the token: one retained reading of any category is enough to
// refuse the replacement.
bool TesteSansLecture(Analex& analex, int32_t jeton, int32_t, int32_t longueurRadical, bool)
{
    return longueurRadical >= 3 && !ExisteDans(analex.DonneMotsParDebut(jeton), [](Mot*) { return true; });
}

// Unlike the tests above, this one needs a reading to exist: the word must already be an
// adjective, as «précédent» is, before the participle «précédant» is offered beside it. Author
// code 2 turns the rule off.
bool TesteAdjectifSelonAuteur(Analex& analex, int32_t jeton, int32_t, int32_t, bool)
{
    if (PremierCodeAuteur(analex) == 2) return false;
    const PredicatsLexicaux& p = DonnePredicatsLexicaux();
    return ExisteDans(analex.DonneMotsParDebut(jeton), [&](Mot* m) {
        return !m->ANiveau1A5() && m->DonneCategorie() == kAdjectif &&
               !Teste(p.trait1223Ou1224Ou1227OuValeur219Basse, m);
    });
}

// A conjugated reading blocks here whatever its level, unlike in TesteSansVerbe. A participle or
// auxiliary blocks only without analysis flag 1 and without a level from 1 to 5, so a participle
// that SignaleParticipe has already filed as a correction does not count.
bool TesteSansVerbeNiParticipe(Analex& analex, int32_t jeton, int32_t, int32_t longueurRadical, bool)
{
    if (longueurRadical < 2) return false;
    const PredicatsLexicaux& p = DonnePredicatsLexicaux();
    return !ExisteDans(analex.DonneMotsParDebut(jeton), [&](Mot* m) {
        if (Teste(p.verbeConjugue, m)) return true;
        const uint16_t c = m->DonneCategorie();
        return (c == kParticipePasse || c == kAuxiliaire) && !m->ADrapeauAnalyse1() && !m->ANiveau1A5();
    });
}

bool TesteSansVerbeNiNom(Analex& analex, int32_t jeton, int32_t, int32_t longueurRadical, bool)
{
    if (longueurRadical < 3) return false;
    return !ExisteDans(analex.DonneMotsParDebut(jeton),
                       [](Mot* m) { return m->DonneCategorie() == kVerbe || m->DonneCategorie() == kNom; });
}

// Accepts a token that stands where a noun is expected: right after a determiner («le déjeuné»),
// or after a determiner and one qualifier («un bon déjeuné»). A noun reading at the token refuses
// it, but a participle reading does not. The minimum of 4 applies to the whole token, not to its
// stem.
bool TesteApresDeterminant(Analex& analex, int32_t jeton, int32_t longueurJeton, int32_t, bool majuscule)
{
    if (majuscule || longueurJeton < 4) return false;
    if (ExisteDans(analex.DonneMotsParDebut(jeton), [](Mot* m) { return m->DonneCategorie() == kNom; })) return false;
    Liste* avant = analex.DonneMotsParFin(jeton);
    if (ExisteDans(avant, [](Mot* m) { return m->DonneCategorie() == 176; })) return false;
    const PredicatsLexicaux& p = DonnePredicatsLexicaux();
    return ExisteDans(avant, [&](Mot* m) {
        if (m->ANiveau1A5()) return false;
        // A determiner with state bit 4 is passed over, but the scan goes on to the other
        // readings. That bit is not looked at for the determiner found before a qualifier below.
        if (m->DonneCategorie() == kDeterminant) return !m->AEtatBit4();
        const uint16_t c = m->DonneCategorie();
        const bool qualifiant = (c == kAdjectif && Teste(p.adjectifQualificatif, m)) || (c >= 73 && c <= 75);
        return qualifiant && ExisteDans(analex.DonneMotsParFin(m->DonneDebut()),
                                        [](Mot* d) { return !d->ANiveau1A5() && d->DonneCategorie() == kDeterminant; });
    });
}

// --- Filters ---

bool FiltrePremierePluriel(const Mot* m)
{
    // Persons are bits (1 first, 2 second, 4 third), number is 1 singular or 2 plural, and
    // equality demands a form with no other value. Tense 4 is the future: its third person,
    // «mangeront», is a correct form in -ont, and this row's test refuses nothing, so the filter
    // has to keep «mangerons» out.
    return m->DonneCategorie() == kVerbe && m->DonnePersonnesCourantes() == 1 && m->DonneNombreCourant() == 2 &&
           !m->ADrapeauAnalyse1() && m->DonneTempsCourants() != 4;
}

// Analysis flag 1 is the one Depose sets, so a reading already filed as a correction is not taken
// again as a candidate.
bool FiltreParticipeFemininPluriel(const Mot* m)
{
    return m->DonneCategorie() == kParticipePasse && m->DonneGenreCourant() == 2 && m->DonneNombreCourant() == 2 &&
           !m->ADrapeauAnalyse1();
}

bool FiltreFuturPremiereSingulier(const Mot* m)
{
    return m->DonneTempsCourants() == 4 && m->DonnePersonnesCourantes() == 1 && m->DonneNombreCourant() == 1;
}

bool FiltreNom(const Mot* m)
{
    return m->DonneCategorie() == kNom && !m->ATrait337A339Ou345() && !m->ATrait(105) && !m->ATrait(106) &&
           !m->ATrait(109) && !m->ATrait(110);
}

bool FiltreDeuxiemePluriel(const Mot* m)
{
    return m->DonneCategorie() == kVerbe && !m->ADrapeauAnalyse1() && !m->EstVerbeLexieA() &&
           m->DonnePersonnesCourantes() == 2 && m->DonneNombreCourant() == 2;
}

// For the row that turns -ai into -ez: applied to a future such as «mangerai», the exchange gives
// «mangerez», and the tense condition turns that candidate away.
bool FiltreDeuxiemePlurielNonFutur(const Mot* m)
{
    return FiltreDeuxiemePluriel(m) && m->DonneTempsCourants() != 4;
}

// The third person passes in either number; otherwise the form must be singular and include the
// first person. Persons 3 (first and second, as in «mangeais») with number 1 pass, while persons 2
// alone do not.
bool FiltreImparfait(const Mot* m)
{
    if (m->DonneCategorie() != kVerbe) return false;
    const uint16_t mode = m->DonneModesCourants();
    const uint16_t temps = m->DonneTempsCourants();
    const uint16_t personnes = m->DonnePersonnesCourantes();
    return ((mode == 1 && temps == 2) || (mode == 4 && temps == 1)) &&
           (personnes == 4 || (m->DonneNombreCourant() == 1 && (personnes & 1) != 0));
}

bool FiltreParticipePresent(const Mot* m)
{
    return m->DonneCategorie() == kVerbe && m->DonneModesCourants() == 32;
}

bool FiltreNonParticipe(const Mot* m)
{
    return m->DonneCategorie() != kParticipePasse && m->DonneCategorie() != kParticipe208;
}

bool FiltreParticipe208(const Mot* m)
{
    return m->DonneCategorie() == kParticipe208;
}

bool FiltreParticipeMasculin(const Mot* m)
{
    return m->DonneCategorie() == kParticipePasse && m->DonneGenreCourant() == 1;
}

bool FiltreSingulier(const Mot* m)
{
    return m->DonneCategorie() == kVerbe && (m->DonneModesCourants() & 1) != 0 && (m->DonneTempsCourants() & 1) != 0 &&
           m->DonneNombreCourant() == 1;
}

bool FiltreTroisiemePluriel(const Mot* m)
{
    return m->DonneCategorie() == kVerbe && m->DonnePersonnesCourantes() == 4 && m->DonneNombreCourant() == 2;
}

// The mask 5 covers persons 1 and 4, so a form shared by both, such as «envoie» with persons 5,
// passes, as does a form of just one of them. FiltreDeuxiemeSingulier asks for exactly 2.
bool FiltrePremiereOuTroisiemeSingulier(const Mot* m)
{
    return m->DonneCategorie() == kVerbe && (m->DonnePersonnesCourantes() & 5) != 0 && m->DonneNombreCourant() == 1;
}

bool FiltreDeuxiemeSingulier(const Mot* m)
{
    return m->DonneCategorie() == kVerbe && m->DonnePersonnesCourantes() == 2 && m->DonneNombreCourant() == 1;
}

bool FiltreInfinitif(const Mot* m)
{
    return m->DonneCategorie() == kVerbe && m->DonneModesCourants() == 16 && m->DonneTempsCourants() == 1;
}

// --- Signals ---

void AjustePoidsCorrection(Analex& analex, Mot* mot)
{
    // Sets the weight by what else starts at the same token: 64 when another retained reading has
    // a different lexeme and fails the trait predicate, 96 when there are other readings but none
    // of that kind. A reading alone at its token keeps the weight it had.
    Liste* liste = analex.DonneMotsParDebut(mot->DonneDebut());
    const PredicatsLexicaux& p = DonnePredicatsLexicaux();
    bool autre = false;
    bool concurrent = false;
    if (liste != nullptr)
        for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
            Mot* m = static_cast<Mot*>(c->donnee);
            if (m == nullptr || m == mot || !m->EstRetenu()) continue;
            autre = true;
            // Another reading of the same lexeme is no competitor: it makes the weight 96, not 64.
            if (m->DonneNoLexie() != mot->DonneNoLexie() && !Teste(p.trait1223Ou1224Ou1227OuValeur219Basse, m))
                concurrent = true;
        }
    if (concurrent)
        mot->MetsPoids(64);
    else if (autre)
        mot->MetsPoids(96);
}

void SignaleTerminaisonNous(Analex&, Mot* mot, const char*)
{
    mot->AppliqueCasse();
    typContexte c;
    // Literals with accents or typographic signs carry `_mr` because the message is Mac Roman, as
    // the forms are; plain ASCII ones are the same bytes in both encodings and go without it.
    c.AjouteTexte("À la première personne du pluriel («nous»), le verbe "_mr);
    AjouteInfinitif(c, mot);
    c.AjouteTexte(" s’écrit "_mr);
    c.AjouteMot(mot, 131);
    c.AjouteTexte(" (avec un «s» final)."_mr);
    mot->SignaleDetectionListe0(22, 2, 48, &c, 135, 1, 0);
    mot->MetsDrapeauAnalyse1(true);
}

void SignaleFuturAi(Analex& analex, Mot* mot, const char*)
{
    mot->AppliqueCasse();
    typContexte c;
    c.AjouteTexte("Un verbe au futur, à la 1re personne du singulier, se termine toujours par "_mr);
    AjouteEmphase(c, "-ai");
    c.AjouteTexte(".");
    // «mangeré», for example, has the stem «mange» and leads to «mangerai».
    Depose(mot, 26, 48, c, 135);
    NiveauRang(mot, 19);
    AjustePoidsCorrection(analex, mot);
}

void SignaleConfusionNom(Analex&, Mot* mot, const char* texte)
{
    mot->AppliqueCasse();
    typContexte c;
    c.AjouteTexte("Ne pas confondre ");
    AjouteEmphase(c, texte);
    c.AjouteTexte(" et le nom ");
    c.AjouteMot(mot, 129);
    c.AjouteTexte(".");
    Depose(mot, 21, 104, c, 200);
    NiveauRang(mot, 1);
    // A fixed weight, whatever other readings the token has; most signals here call
    // AjustePoidsCorrection instead.
    mot->MetsPoids(89);
}

void SignaleTerminaisonEz(Analex& analex, Mot* mot, const char*)
{
    mot->AppliqueCasse();
    typContexte c;
    c.AjouteTexte("Un verbe à la deuxième personne du pluriel doit se terminer en -ez."_mr);
    Depose(mot, 22, 48, c, 135);
    NiveauRang(mot, 6);
    AjustePoidsCorrection(analex, mot);
}

void SignaleImparfait(Analex& analex, Mot* mot, const char*)
{
    mot->AppliqueCasse();
    typContexte c;
    c.AjouteTexte("À l’indicatif imparfait, le verbe "_mr);
    AjouteInfinitif(c, mot);
    c.AjouteTexte(" s’écrit "_mr);
    c.AjouteMot(mot, 129);
    c.AjouteTexte(".");
    Depose(mot, 21, 48, c, 136);
    NiveauRang(mot, 16);
    AjustePoidsCorrection(analex, mot);
}

void SignaleConfusionParticipePresent(Analex&, Mot* mot, const char* texte)
{
    mot->AppliqueCasse();
    typContexte c;
    c.AjouteTexte("Ne pas confondre ");
    AjouteEmphase(c, texte);
    c.AjouteTexte(" et le participe présent "_mr);
    c.AjouteMot(mot, 129);
    c.AjouteTexte(".");
    Depose(mot, 21, 104, c, 121);
    NiveauRang(mot, 2);
    // TesteAdjectifSelonAuteur has just required an adjective at this token, so
    // AjustePoidsCorrection would find another reading and bring the weight down to 64 or 96. The
    // fixed 128 does not depend on it.
    mot->MetsPoids(128);
}

void SignaleMotMalEcrit(Analex& analex, Mot* mot, const char*)
{
    mot->AppliqueCasse();
    typContexte c;
    c.AjouteTexte("Ce mot semble mal écrit."_mr);
    Depose(mot, 21, 104, c, 136);
    AjustePoidsCorrection(analex, mot);
}

void SignaleDeuxAccents(Analex&, Mot* mot, const char*)
{
    mot->AppliqueCasse();
    typContexte c;
    c.AjouteTexte("Le participe passé de ce verbe s’écrit avec deux accents aigus successifs."_mr);
    Depose(mot, 21, 147, c, 135);
}

void SignaleParticipe(Analex& analex, Mot* mot, const char*)
{
    mot->AppliqueCasse();
    typContexte c;
    c.AjouteTexte("Le participe passé du verbe "_mr);
    AjouteInfinitif(c, mot);
    c.AjouteTexte(" s’écrit "_mr);
    c.AjouteMot(mot, 129);
    c.AjouteTexte(".");
    Depose(mot, 22, 48, c, 135);
    NiveauRang(mot, 3);
    AjustePoidsCorrection(analex, mot);
}

void SignaleParticipeOuConjugue(Analex& analex, Mot* mot, const char*)
{
    mot->AppliqueCasse();
    typContexte c;
    c.AjouteTexte("Ne pas confondre le participe passé du verbe "_mr);
    AjouteInfinitif(c, mot);
    c.AjouteTexte(" et sa forme conjuguée."_mr);
    Depose(mot, 22, 147, c, 135);
    NiveauRang(mot, 7);
    AjustePoidsCorrection(analex, mot);
}

namespace {

// Quotes the word as written, then the verb and the right form: «envoyent» is named as faulty and
// «envoient» as correct. The caller must have applied the case to `mot` first.
void MessageFormeFautive(typContexte& c, Mot* mot, const char* texte)
{
    AjouteEmphase(c, texte);
    c.AjouteTexte(" est une forme fautive du verbe ");
    AjouteInfinitif(c, mot);
    c.AjouteTexte("; ");
    c.AjouteMot(mot, 131);
    c.AjouteTexte(" est la forme correcte.");
}

}  // namespace

void SignaleFormeFautiveY(Analex&, Mot* mot, const char* texte)
{
    mot->AppliqueCasse();
    typContexte c;
    MessageFormeFautive(c, mot, texte);
    Depose(mot, 21, 48, c, 135);
    NiveauRang(mot, 18);
    mot->MetsPoids(109);
}

void SignaleParticipePresentAnt(Analex& analex, Mot* mot, const char*)
{
    mot->AppliqueCasse();
    typContexte c;
    c.AjouteTexte("Un verbe au participe présent se termine toujours en -ant"_mr);
    Depose(mot, 21, 49, c, 135);
    NiveauRang(mot, 2);
    AjustePoidsCorrection(analex, mot);
}

// Same message as SignaleFormeFautiveY, but the reading's level, rank and weight are not set here.
// «mettrent» leads to «mettre» this way.
void SignaleTerminaisonFautive(Analex&, Mot* mot, const char* texte)
{
    mot->AppliqueCasse();
    typContexte c;
    MessageFormeFautive(c, mot, texte);
    Depose(mot, 21, 48, c, 135);
}

void SignalePluralVerbeTerminaison(Analex& analex, Mot* mot, const char*)
{
    // An adapter to the table's signature: the analyser's own method does all the filing, and the
    // text written is not passed on.
    analex.SignalePluralVerbe(mot);
}

// Each row gives the ending written, the ending to put in its place, the test on the token, the
// filter on the candidate and the signal that files it. One written ending may have several rows
// («ent» has three). The literals around \x8E are cut before «e» because that letter is a
// hexadecimal digit: in one piece, the escape would swallow it. The row of null pointers marks the
// end, so a new row goes before it.
const LigneTerminaisonVerbale TableTerminaisonsVerbales[kNbTerminaisonsVerbales + 1] = {
    {"ont", "ons", TesteToujours, FiltrePremierePluriel, SignaleTerminaisonNous},
    {"ent", "es", TesteToujours, FiltreParticipeFemininPluriel, SignalePluralVerbeTerminaison},
    {"ent", "ses", TesteToujours, FiltreParticipeFemininPluriel, SignalePluralVerbeTerminaison},
    {"r\x8E", "rai", TesteSansVerbeSelonAuteur, FiltreFuturPremiereSingulier, SignaleFuturAi},
    {"\x8E", "er", TesteApresDeterminant, FiltreNom, SignaleConfusionNom},
    {"\x8E", "ez", TesteSansVerbeSelonAuteurApresVous, FiltreDeuxiemePluriel, SignaleTerminaisonEz},
    {"er", "ez", TesteSansVerbeApresVous, FiltreDeuxiemePluriel, SignaleTerminaisonEz},
    {"ai", "ez", TesteSansVerbeSelonAuteurApresVous, FiltreDeuxiemePlurielNonFutur, SignaleTerminaisonEz},
    {"ai", "ait", TesteSansVerbe, FiltreImparfait, SignaleImparfait},
    {"ent", "ant", TesteAdjectifSelonAuteur, FiltreParticipePresent, SignaleConfusionParticipePresent},
    {"er", "\x8E", TesteSansLecture, FiltreNonParticipe, SignaleMotMalEcrit},
    {"\x8E"
     "e",
     "\x8E\x8E"
     "e",
     TesteToujours, FiltreParticipe208, SignaleDeuxAccents},
    {"\x8E"
     "es",
     "\x8E\x8E"
     "es",
     TesteToujours, FiltreParticipe208, SignaleDeuxAccents},
    {"i", "it", TesteSansParticipe, FiltreParticipeMasculin, SignaleParticipe},
    {"i", "is", TesteSansParticipe, FiltreParticipeMasculin, SignaleParticipe},
    {"ie", "is", TesteSansVerbeNiParticipe, FiltreSingulier, SignaleParticipeOuConjugue},
    {"ies", "is", TesteSansVerbeNiParticipe, FiltreSingulier, SignaleParticipeOuConjugue},
    {"yent", "ient", TesteSansVerbeNiNom, FiltreTroisiemePluriel, SignaleFormeFautiveY},
    {"yent", "yant", TesteSansParticipePresent, FiltreParticipePresent, SignaleParticipePresentAnt},
    {"ye", "ie", TesteSansVerbeNiNom, FiltrePremiereOuTroisiemeSingulier, SignaleFormeFautiveY},
    {"yes", "ies", TesteSansVerbeNiNom, FiltreDeuxiemeSingulier, SignaleFormeFautiveY},
    {"trent", "tre", TesteToujours, FiltreInfinitif, SignaleTerminaisonFautive},
    {"", "", nullptr, nullptr, nullptr},
};

// --- Apostrophes and separations ---

namespace {

// Common filing of the five messages below: they share type 24, number 324 and category 558, and
// differ by their text alone. The message must already be Mac Roman.
void SignaleApostrophe(Mot* mot, const char* message)
{
    mot->AppliqueCasse();
    typContexte c;
    c.AjouteTexte(message);
    mot->SignaleDetectionListe0(24, 2, 324, &c, 558, 1, 0);
    mot->MetsDrapeauAnalyse1(true);
}

}  // namespace

void SignaleApostropheDouble(Mot* mot)
{
    SignaleApostrophe(mot, "L’apostrophe simple est requise au lieu de l’apostrophe double."_mr);
}

void SignaleApostropheVirgule(Mot* mot)
{
    SignaleApostrophe(mot, "L’apostrophe est requise au lieu de la virgule."_mr);
}

void SignaleApostropheRequise(Mot* mot)
{
    SignaleApostrophe(mot, "L’apostrophe est requise."_mr);
}

void SignaleSeparationInutile(Mot* mot)
{
    SignaleApostrophe(mot, "La séparation n’est pas requise."_mr);
}

void SignaleApostropheInutile(Mot* mot)
{
    SignaleApostrophe(mot, "L’apostrophe n’est pas requise."_mr);
}

// Unlike the signals above, this one neither applies the case nor sets analysis flag 1; a caller
// that needs either must do it. The detection number, category and indicator are the caller's
// choice too.
void SignaleConfusionHomophone(Mot* mot, uint16_t numero, const char* message, int32_t categorie, uint16_t indicateur)
{
    typContexte c;
    c.AjouteTexte(message);
    mot->SignaleDetectionListe0(21, 2, numero, &c, categorie, indicateur, 0);
}

// --- Spelling detection ---

void Analex::SignaleFauteOrthographe(Mot* mot, const char* texte, int32_t longueur)
{
    if (mot == nullptr || texte == nullptr) return;
    const char* forme = mot->DonneForme();
    if (forme == nullptr) forme = "";
    int32_t nbTirets = 0;
    int32_t nbTremas = 0;
    int32_t nbCedilles = 0;
    // `d` is a set of bits: 0x6 for hyphens, 0x38 for accents, 0x1C0 for diaereses, 0xE00 for
    // cedillas, and bit 0, which leads straight to the general message. The mask 0x490 below takes
    // one bit from each of the last three groups. 0x410 is thus a matter of capitals only, but
    // 0x412 keeps 0x2 outside the mask and goes on to the detailed messages.
    const int32_t d = DecritDifferences(forme, static_cast<int32_t>(std::strlen(forme)), texte, longueur, &nbTirets,
                                        &nbTremas, &nbCedilles);
    // A text that differs from the form only by capitals written without
    // their accents («ELEVES» for «ÉLÈVES») is the word itself: its reading
    // is at no distance from the text, so that the agreements use its gender
    // and number. With the setting on it counts as written; with it off its
    // spelling is still the form's (its correction is offered) and the
    // missing accents are a detection of their own.
    if (d != 0 && (d & ~0x490) == 0) {
        mot->MetsEcart(0);
        const _Reglages* r = DonneReglages();
        // No settings count as the option being off: the missing accents are then reported.
        if (r != nullptr && r->majuscules.tolererMajusculesNonAccentuees != 0) {
            mot->MetsDrapeauAnalyse1(false);
            mot->MetsDrapeauLecture0(true);
            return;
        }
        mot->MetsDrapeauAnalyse1(true);
        mot->MetsDrapeauLecture0(false);
        if (mot->ATrait(56) || mot->ATrait(57)) return;
        const uint16_t indicateur = Teste(DonnePredicatsLexicaux().indicateurOrthographe, mot) ? 2 : 1;
        typContexte c;
        c.AjouteTexte("Selon vos réglages, les majuscules devraient être accentuées."_mr);
        mot->SignaleDetectionListe0(24, 2, 322, &c, 160, indicateur, 0);
        return;
    }
    mot->MetsDrapeauAnalyse1(true);
    mot->MetsDrapeauLecture0(false);
    // With trait 56 or 57 the reading is still marked as a correction by the two flags above, but
    // no detection is filed.
    if (mot->ATrait(56) || mot->ATrait(57)) return;
    const uint16_t indicateur = Teste(DonnePredicatsLexicaux().indicateurOrthographe, mot) ? 2 : 1;
    typContexte c;
    if ((d & 1) == 0) {
        // The four groups are not exclusive, and each files its own detection: `d` = 0xA gives the
        // hyphen message 306, then the accent message 323. The flag records that at least one was
        // filed.
        bool depose = false;
        if ((d & 0x6) != 0) {
            uint16_t numero = 309;
            const char* message = "Ce mot contient une erreur de trait d’union."_mr;
            // Bit 0x4 alone with no hyphen counted gives 308, and bit 0x2 alone gives 306, worded
            // in the plural from two hyphens on. Both bits together, or 0x4 with a count above
            // zero, keep the general 309.
            if ((d & 0x6) == 0x4) {
                if (nbTirets == 0) {
                    numero = 308;
                    message = "Ce mot s’écrit sans trait d’union."_mr;
                }
            } else if ((d & 0x6) == 0x2) {
                numero = 306;
                message = nbTirets > 1 ? "Ce mot s’écrit avec des traits d’union."_mr
                                       : "Ce mot s’écrit avec un trait d’union."_mr;
            }
            c.AjouteTexte(message);
            mot->SignaleDetectionListe0(24, 2, numero, &c, 258, indicateur, 0);
            depose = true;
        }
        if ((d & 0x38) != 0) {
            c.AjouteTexte("Ce mot semble mal accentué."_mr);
            mot->SignaleDetectionListe0(24, 2, 323, &c, 226, indicateur, 0);
            depose = true;
        }
        if ((d & 0x1C0) != 0) {
            const char* message = "Ce mot contient une erreur de tréma."_mr;
            // The precise wordings need a clear case: 0x100 alone with a count of 0, or no 0x100
            // with a count of exactly 1. So 0x40 with one diaeresis says «avec un tréma», and with
            // two it keeps the general text. The number is 325 in all cases.
            if ((d & 0x1C0) == 0x100 && nbTremas == 0)
                message = "Ce mot s’écrit sans tréma."_mr;
            else if ((d & 0x100) == 0 && nbTremas == 1)
                message = "Ce mot s’écrit avec un tréma."_mr;
            c.AjouteTexte(message);
            mot->SignaleDetectionListe0(24, 2, 325, &c, 226, indicateur, 0);
            depose = true;
        }
        if ((d & 0xE00) != 0) {
            uint16_t numero = 304;
            const char* message;
            // Same choice as for the diaeresis, but the number changes too: 305 is kept for a word
            // with exactly one cedilla and no bit 0x800, and the other two messages share 304.
            if ((d & 0xE00) == 0x800 && nbCedilles == 0)
                message = "Ce mot s’écrit sans cédille."_mr;
            else if ((d & 0x800) != 0 || nbCedilles != 1)
                message = "Ce mot contient une erreur de cédille."_mr;
            else {
                message = "Ce mot s’écrit avec une cédille."_mr;
                numero = 305;
            }
            c.AjouteTexte(message);
            mot->SignaleDetectionListe0(24, 2, numero, &c, 226, indicateur, 0);
            depose = true;
        }
        // A precise message replaces the general one. The code below is reached when bit 0 is set
        // or when no group had a bit, `d` = 0 included.
        if (depose) return;
    }
    const uint16_t categorie = mot->DonneCategorie();
    const uint8_t ecart = mot->DonneEcart();
    // The tolerated distance depends on the category: a verb at 4 is still close (319), a noun or
    // adjective at 3 is not (320), and a reading of any other category gets 320 whatever its
    // distance.
    const bool proche =
        ((categorie == kNom || categorie == kAdjectif) && ecart < 3) || (categorie == kVerbe && ecart < 5);
    c.AjouteTexte("Ce mot semble mal écrit."_mr);
    mot->SignaleDetectionListe0(58, 2, proche ? 319 : 320, &c, 133, indicateur, 0);
}

// --- Readings of a category at a token ---

std::vector<Mot*> Analex::ListeLecturesDeCategorie(uint16_t categorie, int32_t jeton, int32_t fin, bool sansNiveau,
                                                   const Mot* exclue) const
{
    // The readings come in the order of the token's list, as borrowed pointers. A token without a
    // list gives an empty vector.
    std::vector<Mot*> trouves;
    Liste* liste = DonneMotsParDebut(jeton);
    if (liste == nullptr) return trouves;
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        Mot* m = static_cast<Mot*>(c->donnee);
        if (m == nullptr || m == exclue || !m->EstRetenu() || !m->EstCategorie(categorie)) continue;
        // A `fin` of 0 means any end; another value keeps only the readings that stop exactly
        // there.
        if (fin != 0 && m->DonneFin() != fin) continue;
        if (sansNiveau && m->ANiveau1A5()) continue;
        trouves.push_back(m);
    }
    return trouves;
}

// The first match in list order, with no comparison of weight or rank; null when nothing matches.
Mot* Analex::DonneLectureDeCategorie(uint16_t categorie, int32_t jeton, int32_t fin, bool sansNiveau,
                                     const Mot* exclue) const
{
    const std::vector<Mot*> trouves = ListeLecturesDeCategorie(categorie, jeton, fin, sansNiveau, exclue);
    return trouves.empty() ? nullptr : trouves.front();
}
