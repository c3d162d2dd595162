// The conjugation tables of the query interface (InterfaceAnalex.h): each
// tense of a verb as rows of a subject pronoun and a form, written by the
// engine's inflection of the verb's reading (Mot_Verbe), and the
// predicates that choose which options a table offers.

#include <cstring>
#include <memory>
#include <string>

#include "base/containers/Tas.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/lexicon/LexieVerbe.h"
#include "engine/words/ElisionVerbe.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/TableMotsEternels.h"

namespace {

// The forms go through buffers of this size (a longer form comes empty).
constexpr int kTailleForme = 202;

// Each number is used twice: to ask CreeMotEternel for the word, then with EstLexie to check that
// the word it gave is the one asked for. A mismatch ends in a refusal, not in a table built on
// another verb.
constexpr int kLexieAvoir = 110;
constexpr int kLexieEtre = 185;
constexpr int kLexieAller = 104;
constexpr int kLexieVenir = 354;

// The two sets differ by the single bit 0x10. ConjugueLecture picks one from its auxiliary
// argument and joins the verb's spelling options to it.
constexpr std::uint16_t kOptionsSimples = 0x804;
constexpr std::uint16_t kOptionsComposees = 0x814;
constexpr std::uint16_t kOptionPronominale = 0x20;
// In FormeSimple this bit also keeps the reflexive pronoun out, even for a verb with trait 2671.
constexpr std::uint16_t kOptionInversion = 0x1;
// The verb reading's own flags, which never reach its lexeme's conjugator.
constexpr std::uint16_t kOptionsDuMot = Mot_Verbe::kFormeInversion | Mot_Verbe::kFormeComposee |
                                        Mot_Verbe::kFormePronominale | Mot_Verbe::kFormeAccordParticipe;

// Codes 0 to 41 are seven blocks of six persons, code = 6 * block + person: block 4, person 2 is
// 26. The codes outside the blocks start here.
constexpr int kFormeInfinitif = 42;
constexpr int kFormeParticipePresent = 43;
// First of four participle codes, 44 to 47: the two low agreement bits are added to it, so the
// four must stay consecutive.
constexpr int kFormeParticipePasse = 44;
// First of three consecutive codes, 48 to 50, one for each row of the imperative.
constexpr int kFormeImperatif = 48;

// The subject pronouns: plain, then after «que».
struct Pronoms {
    // Stands for "no pronoun" in a row, so that monPronom points to a string even when the row is
    // empty.
    UniChaine vide;
    UniChaine elide[2], je[2], tu[2], on[2], elle[2], il[2], ns[2], vs[2], elles[2], ils[2];
};

// The strings are built at the first call and stay until the program ends. They must: rows keep
// bare pointers to them (monPronom) and outlive the table that made them.
const Pronoms& LesPronoms()
{
    static const Pronoms p = [] {
        Pronoms r;
        // The apostrophe ’ is not ASCII, so the encoding is named. These literals are UTF-8, while
        // the verb forms in this file are Mac Roman bytes.
        const auto u = [](const char* t) { return UniChaine(t, UniChaine::kCodageUTF8); };
        const auto deux = [&](UniChaine(&paire)[2], const char* simple, const char* subjonctif) {
            paire[0] = u(simple);
            paire[1] = u(subjonctif);
        };
        deux(r.elide, "j’", "que j’");
        deux(r.je, "je", "que je");
        deux(r.tu, "tu", "que tu");
        deux(r.on, "on", "qu’on");
        deux(r.elle, "elle", "qu’elle");
        deux(r.il, "il", "qu’il");
        deux(r.ns, "ns", "que ns");
        deux(r.vs, "vs", "que vs");
        deux(r.elles, "elles", "qu’elles");
        deux(r.ils, "ils", "qu’ils");
        return r;
    }();
    return p;
}

// The reflexive pronouns of the periphrastic tenses (Mac Roman).
const char* const kReflechis[6] = {"me ", "te ", "se ", "ns ", "vs ", "se "};
// The typographic apostrophe as one Mac Roman byte. Periphrase joins bytes that Ajoute later reads
// as Mac Roman, so a UTF-8 apostrophe there would come out as several wrong characters.
constexpr char kApostropheMacRoman = static_cast<char>(0xD5);

// What a mode and tense ask for.
enum class Sorte { Refus, Bloc, Imperatif, ParticipePresent, ParticipesPasses, Infinitif, Inversion, Periphrase };
struct Demande {
    // Refusal is the default, so the `{}` that DonneDemande returns for an unlisted pair is
    // already a refusal.
    Sorte sorte = Sorte::Refus;
    // Says whether an auxiliary is required. ConjugueLecture refuses the request when this
    // disagrees with its auxiliary argument.
    bool compose = false;
    int bloc = 0;             // the block of six (Bloc), the auxiliary's form (participle, infinitive)
    bool subjonctif = false;  // the «que» pronouns
};

// Turns a mode and tense into a kind of table and the form codes to ask for. A tense number
// outside the tests of its mode leaves the switch by `break` and is refused.
Demande DonneDemande(int mode, int temps)
{
    const auto bloc = [](int b, bool compose, bool subj = false) { return Demande{Sorte::Bloc, compose, b, subj}; };
    switch (mode) {
        case 0:
            // Tenses 1 to 4 are blocks 0 to 3 of the verb itself: tense 3 gives block 2, codes 12
            // to 17.
            if (temps >= 1 && temps <= 4) return bloc(temps - 1, false);
            // The same four blocks, but of the auxiliary: tense 7 gives its block 1, codes 6 to
            // 11, each followed by the participle.
            if (temps >= 6 && temps <= 9) return bloc(temps - 6, true);
            break;
        case 1:
            if (temps == 1 || temps == 2) return bloc(4 + temps - 1, false, true);
            if (temps == 5) return bloc(4, true, true);
            if (temps == 7) return bloc(5, true, true);
            break;
        case 2:
            if (temps == 1) return bloc(6, false);
            if (temps == 10) return bloc(6, true);
            // These are the auxiliary forms that mode 1 takes for tense 7, here with the plain
            // pronouns instead of the «que» ones.
            if (temps == 11) return bloc(5, true);
            break;
        case 3:
            if (temps == 1 || temps == 5) return {Sorte::Imperatif, temps == 5, 0, false};
            break;
        case 4:
            if (temps == 1) return {Sorte::ParticipePresent, false, kFormeParticipePresent, false};
            // Not compound although its tense is 5: the participles stand alone here, so the
            // request must come with auxiliary 0.
            if (temps == 5) return {Sorte::ParticipesPasses, false, 0, false};
            if (temps == 6) return {Sorte::ParticipePresent, true, kFormeParticipePresent, false};
            break;
        case 5:
            if (temps == 1) return {Sorte::Infinitif, false, kFormeInfinitif, false};
            if (temps == 5) return {Sorte::Infinitif, true, kFormeInfinitif, false};
            break;
        case 6:
            if (temps == 0) return {Sorte::Inversion, false, 0, false};
            break;
        case 7:
            // The tense is not stored, Periphrase receives it directly. `compose` is false because
            // the semi-auxiliary is made there and is not the caller's auxiliary.
            if (temps >= 12 && temps <= 15) return {Sorte::Periphrase, false, 0, false};
            break;
        default: break;
    }
    return {};
}

// One table under construction: the verb, its auxiliary (null for the
// simple tenses), the options and the rows.
struct Table {
    Mot_Verbe* verbe = nullptr;
    // Lives in the pool of ConjugueLecture and is not owned here; it must not be used once that
    // function returns. FormeComposee needs it non-null, which ConjugueLecture checks before
    // calling any compound path.
    Mot* auxiliaire = nullptr;
    std::uint16_t options = 0;
    // Bit 0 chooses the feminine pronouns, bits 0 and 1 together the participle code; bit 1 is
    // also passed to the engine's compound form.
    int accord = 0;
    bool pronominal = false;
    // The direct object of the compound forms: 0 before, 1 after, 2 none.
    std::uint8_t positionObjet = 2;
    // The object's range in the last compound form written.
    Mot_Verbe::PositionsPronoms objet;
    // The caller's list. Rows are appended and earlier ones are not cleared, so a list used again
    // holds both tables.
    ListeConjugaison* lignes = nullptr;
    int* nbFormes = nullptr;
    int monNbFormesEuphoniques = 0;

    bool Trait(std::uint16_t t) const { return verbe->ATrait(t); }

    // Code of the participle for the compound rows: 44 when the verb's participle is invariable,
    // otherwise 44 plus the two low agreement bits, so agreement 3 gives 47. The mask keeps other
    // agreement bits from leading to the imperative codes.
    int Participe() const
    {
        if (verbe->AParticipeInvariable((options & Mot_Verbe::kFormeAccordParticipe) != 0)) return kFormeParticipePasse;
        return kFormeParticipePasse + (accord & 3);
    }

    // A simple form, with the reflexive pronoun of a pronominal conjugation
    // (or of a verb that is only pronominal); the engine's count of forms.
    int FormeSimple(char* tampon, int code, std::uint16_t opts)
    {
        std::int32_t n = 0;
        const int nb = verbe->FormeConjuguee(tampon, kTailleForme, &n, 0, 0, 0, 0, 0, code, opts);
        // A verb with trait 2671 gets its pronoun even without the pronominal option. The inverted
        // form is left alone, and an empty form is not given a pronoun on its own.
        if (n > 0 && (opts & kOptionInversion) == 0 && ((opts & kOptionPronominale) != 0 || verbe->ATrait(2671)))
            verbe->FormeAvecPronoms(tampon, kTailleForme, &n, nullptr, code, opts, -1, true, false, nullptr);
        // The length is read again after the pronoun step, which receives it by address. The count
        // is the one of the bare form, raised to 1 when the engine gave none but a text was
        // written.
        return n > 0 ? (nb > 0 ? nb : 1) : 0;
    }
    // The ending of a row's text: the ending the lexicon's model adds to
    // the stem of the form of `code` (its last one when the lexicon joins
    // several), when the text ends with that form as the lexicon writes it
    // (a form before a reflexive pronoun, an inverted or a stand-in form
    // ends otherwise, and keeps no ending); 0 otherwise. A compound form
    // is asked with its participle's code. Bytes and UTF-16 units are one
    // to one in these texts.
    int Terminaison(const char* texte, int code, std::uint16_t opts) const
    {
        LexieVerbe* lexie = verbe->DonneLexieVerbe();
        if (lexie == nullptr || texte == nullptr || texte[0] == 0) return 0;
        // The lexeme's conjugator must not see the reading's flags, so they are removed before
        // both calls below; the form and its ending are thus asked with the same options.
        const int options = opts & ~kOptionsDuMot;
        char forme[kTailleForme] = {};
        int n = 0;
        lexie->DonneFormeConjuguee(forme, kTailleForme, n, code, options);
        const auto lt = static_cast<int>(std::strlen(texte));
        // The length test must come before memcmp, or the address would start ahead of the text.
        // With a text of 12 bytes and a form of 8, bytes 4 to 11 are compared.
        if (n <= 0 || n > lt || std::memcmp(texte + lt - n, forme, static_cast<std::size_t>(n)) != 0) return 0;
        const int fin = lexie->DonneLongueurTerminaison(code, options);
        // An ending as long as the form, or longer, counts as none: at least one byte of stem must
        // remain.
        return fin > 0 && fin < n ? fin : 0;
    }

    int FormeComposee(char* tampon, int code)
    {
        std::int32_t n = 0;
        // Cleared before the engine fills it, so a range from an earlier form cannot stay when
        // this one has no object.
        objet = {};
        verbe->FormeComposee(tampon, kTailleForme, &n, auxiliaire, code, options, Participe(),
                             (accord & 2) != 0 || !pronominal, positionObjet, &objet);
        // A range outside the form is none.
        if (n <= 0 || objet.debutObjet < 0 || objet.longueurObjet <= 0 || objet.debutObjet + objet.longueurObjet > n)
            objet = {};
        // A compound form counts as one form, whatever variants its parts have; FormeSimple, in
        // contrast, passes on the engine's count.
        return n > 0 ? 1 : 0;
    }

    // Appends a row (an empty one for a person the verb lacks when `garde`).
    // An inverted row (`inversion` its tense, 1 to 3) takes the next
    // euphonic-form number of the table, from 1 in the order of the rows:
    // the number the conjugation work then gives the first form of that
    // tense, so that both carry the same label.
    bool Ajoute(const char* texte, const UniChaine* pronom, int nb, bool garde, unsigned char inversion = 0,
                int terminaison = 0)
    {
        // The refusal comes before the euphonic number is taken, so a missing inverted form leaves
        // no gap in the numbering.
        if ((texte == nullptr || texte[0] == 0) && !garde) return false;
        auto ligne = std::make_unique<LigneConjugaison>();
        ligne->maForme = std::make_unique<UniChaine>(texte != nullptr ? texte : "", UniChaine::kCodageMacRoman);
        // The pointer itself is kept, so callers must pass a string that outlives the row; those
        // of LesPronoms do.
        ligne->monPronom = pronom;
        ligne->monGenreInversion = inversion;
        ligne->maLongueurTerminaison = terminaison;
        ligne->monDebutCod = objet.debutObjet;
        ligne->maLongueurCod = objet.longueurObjet;
        // The object and the ending never overlap (the object goes before
        // the auxiliary or after the participle, whose ending is then none).
        if (objet.longueurObjet > 0 &&
            objet.debutObjet + objet.longueurObjet > ligne->maForme->Longueur() - terminaison)
            ligne->maLongueurTerminaison = 0;
        // The range belongs to the row just filled. Without this reset, a following row whose
        // person is absent would carry it, since no new form is written for it.
        objet = {};
        if (inversion != 0) ligne->monNoFormeEuphonique = ++monNbFormesEuphoniques;
        lignes->push_back(std::move(ligne));
        if (nbFormes != nullptr) *nbFormes += nb;
        return nb > 0;
    }

    // The persons a pronominal conjugation lacks: trait 2082 the third
    // singular only, 2065 without 2066 the third persons only, 2066 no
    // first nor second singular.
    bool PersonneAbsente(int i) const
    {
        // These traits limit the pronominal voice only; in the other voice Bloc asks the engine
        // for all six persons.
        if (!pronominal) return false;
        if (Trait(2082)) return i != 2;
        // Trait 2066 beside 2065 lifts this limit: the next test then decides, and persons 2 to 5
        // remain.
        if (Trait(2065) && !Trait(2066)) return i != 2 && i != 5;
        if (Trait(2066)) return i < 2;
        return false;
    }

    // Writes exactly six rows, in the order of the persons. A person without a form keeps an empty
    // row, so a row's place in the block tells its person.
    void Bloc(const Demande& d)
    {
        for (int i = 0; i < 6; ++i) {
            // A fresh zeroed buffer for each person: a skipped one leaves an empty text, not the
            // form of the person before.
            char tampon[kTailleForme] = {};
            int nb = 0;
            // The same code serves both cases: block 1, person 3 is 9, a form of the verb in a
            // simple tense and of the auxiliary in a compound one.
            if (!PersonneAbsente(i))
                nb = d.compose ? FormeComposee(tampon, 6 * d.bloc + i) : FormeSimple(tampon, 6 * d.bloc + i, options);
            const UniChaine* pronom = &LesPronoms().vide;
            // The pronoun is chosen after the form is written, because «j’» or «je» depends on how
            // the text begins. An empty row keeps the empty pronoun.
            if (tampon[0] != 0)
                pronom =
                    &InterfaceAnalex::DonnePronomSujet(verbe, auxiliaire, accord, i, tampon, d.subjonctif, pronominal);
            Ajoute(tampon, pronom, nb, true, 0, TerminaisonDe(tampon, d, 6 * d.bloc + i, options));
        }
    }

    // The ending of a simple or compound row (the latter's participle).
    int TerminaisonDe(const char* texte, const Demande& d, int code, std::uint16_t opts) const
    {
        // In a compound row `code` names the auxiliary's form, while the text is expected to end
        // with the participle; its code is therefore asked, with the table's options.
        return d.compose ? Terminaison(texte, Participe(), options) : Terminaison(texte, code, opts);
    }

    // Gives three rows on every path, codes 48 to 50 in order, with an empty row for each person
    // that the pronominal voice lacks. The subject pronoun is always empty.
    void Imperatif(const Demande& d)
    {
        const auto forme = [&](int code) {
            char tampon[kTailleForme] = {};
            const int nb = d.compose ? FormeComposee(tampon, code) : FormeSimple(tampon, code, options);
            Ajoute(tampon, &LesPronoms().vide, nb, true, 0, TerminaisonDe(tampon, d, code, options));
        };
        const auto vide = [&] { Ajoute("", &LesPronoms().vide, 0, true); };
        if (!pronominal) {
            for (int code = kFormeImperatif; code < kFormeImperatif + 3; ++code) forme(code);
            return;
        }
        // Each of the three traits rules out the second person singular in PersonneAbsente, so the
        // first row is empty for any of them.
        if (Trait(2065) || Trait(2066) || Trait(2082))
            vide();
        else
            forme(kFormeImperatif);
        // Here the plural rows go too. A verb with trait 2066 and without 2082 passes this test
        // and keeps both, as in PersonneAbsente.
        if ((Trait(2065) && !Trait(2066)) || Trait(2082)) {
            vide();
            vide();
            return;
        }
        forme(kFormeImperatif + 1);
        forme(kFormeImperatif + 2);
    }

    // A participle or the infinitive: simple, or the auxiliary's form and the
    // participle.
    void FormeNonFinie(const Demande& d)
    {
        // For these kinds d.bloc holds a form code, not a block number: it is used as it stands,
        // without the factor of six.
        char tampon[kTailleForme] = {};
        const int nb = d.compose ? FormeComposee(tampon, d.bloc) : FormeSimple(tampon, d.bloc, options);
        Ajoute(tampon, &LesPronoms().vide, nb, true, 0, TerminaisonDe(tampon, d, d.bloc, options));
    }

    void ParticipesPasses()
    {
        // The agreement bits run 0, 2, 1, 3 in the rows. All four forms are listed whatever
        // agreement the caller asked for, empty ones included.
        for (int code : {44, 46, 45, 47}) {
            char tampon[kTailleForme] = {};
            // The participle alone is asked without the pronominal option; FormeSimple then calls
            // for a pronoun only when the verb has trait 2671.
            const auto opts = static_cast<std::uint16_t>(options & ~kOptionPronominale);
            const int nb = FormeSimple(tampon, code, opts);
            Ajoute(tampon, &LesPronoms().vide, nb, true, 0, Terminaison(tampon, code, opts));
        }
    }

    // Tries person 0 of blocks 0, 4 and 5 (codes 0, 24 and 30). Missing forms add no row, so the
    // list gains zero, one or two rows and the request still counts as done.
    void Inversion()
    {
        // Each of these traits removes person 0 in the pronominal voice, and person 0 is the only
        // one inverted here.
        if (pronominal && (Trait(2065) || Trait(2066) || Trait(2082))) return;
        const auto opts = static_cast<std::uint16_t>((options & ~kOptionPronominale) | kOptionInversion);
        char tampon[kTailleForme] = {};
        int nb = FormeSimple(tampon, 0, opts);
        if (tampon[0] != 0) {
            Ajoute(tampon, &LesPronoms().vide, nb, false, 1);
        } else {
            // Block 4 is only a replacement for block 0: it is tried when the first form is empty,
            // and takes euphonic number 1 in its place.
            nb = FormeSimple(tampon, 24, opts);
            Ajoute(tampon, &LesPronoms().vide, nb, false, 2);
        }
        // Emptied so that a call that writes nothing cannot add the previous form again under
        // tense 3.
        tampon[0] = 0;
        nb = FormeSimple(tampon, 30, opts);
        Ajoute(tampon, &LesPronoms().vide, nb, false, 3);
    }

    // Builds "semi-auxiliary + infinitive" by hand, person by person. Tenses 12 and 14 use
    // «aller», 13 and 15 «venir»; 12 and 13 take its block 0, 14 and 15 its block 1. Either six
    // rows are added or, on a refusal, none, since the refusals come before the loop.
    int Periphrase(int temps, Tas& tas)
    {
        if (Trait(1280)) return RequetesConjugaison::kModeEtTempsRefuses;
        const bool venir = temps == 13 || temps == 15;
        const int bloc = temps <= 13 ? 0 : 1;
        Mot* semi = CreeMotEternel(venir ? kLexieVenir : kLexieAller, &tas, verbe->DonneAnalex());
        // The cast gives null for a null word too, so the null test must stay first in the
        // condition that follows it.
        auto* semiVerbe = dynamic_cast<Mot_Verbe*>(semi);
        if (semiVerbe == nullptr || !semi->EstLexie(static_cast<std::uint16_t>(venir ? kLexieVenir : kLexieAller)))
            return RequetesConjugaison::kModeEtTempsRefuses;
        // Only the spelling choices pass on to the infinitive and the semi-auxiliary. The
        // pronominal option is left out because the reflexive pronoun is placed by hand between
        // the two.
        const auto spelling =
            static_cast<std::uint16_t>(options & (Mot_Verbe::kFormeVariante | Mot_Verbe::kVariante4096));
        char infinitif[kTailleForme] = {};
        std::int32_t ni = 0;
        // Asked once, before the loop, and directly of the engine: FormeSimple would already put a
        // reflexive pronoun before the infinitive of a verb with trait 2671.
        verbe->FormeConjuguee(infinitif, kTailleForme, &ni, 0, 0, 0, 0, 0, kFormeInfinitif, spelling);
        const bool infinitifElide = ni > 0 && CommenceParVoyelleElidable(verbe, infinitif);
        const bool reflechi = pronominal || Trait(2671);
        // One trait per tense, 2640 to 2643; tense 14 reads 2642. Its value is a mask of the
        // persons allowed: 0x24 has bits 2 and 5, so the two third persons remain. Without the
        // trait no person is removed by it.
        const std::uint16_t traitPersonnes = static_cast<std::uint16_t>(2640 + (temps - 12));
        for (int p = 0; p < 6; ++p) {
            bool absente = ((Trait(2670) || (pronominal && Trait(2082))) && p != 2) ||
                           (Trait(2063) && p != 2 && p != 5) || (Trait(1453) && p <= 1) || PersonneAbsente(p) ||
                           (Trait(traitPersonnes) && (verbe->DonneValeurTrait(traitPersonnes) & (1u << p)) == 0);
            char semiForme[kTailleForme] = {};
            std::int32_t ns = 0;
            if (!absente)
                semiVerbe->FormeConjuguee(semiForme, kTailleForme, &ns, 0, 0, 0, 0, 0, 6 * bloc + p,
                                          static_cast<std::uint16_t>(spelling | kOptionsSimples));
            // A missing infinitive empties all six rows, a missing semi-auxiliary form only its
            // own.
            if (absente || ns == 0 || ni == 0) {
                Ajoute("", &LesPronoms().vide, 0, true);
                continue;
            }
            std::string texte(semiForme, static_cast<std::size_t>(ns));
            texte += ' ';
            // «de» elides only when the infinitive follows it directly. With a reflexive pronoun
            // in between it stays «de », as in «de me».
            if (venir) texte += infinitifElide && !reflechi ? std::string("d") + kApostropheMacRoman : "de ";
            if (reflechi) {
                const bool en = Trait(2130);
                // The pronoun elides before a vowel, and «en» begins with one whatever the
                // infinitive. Persons 3 and 4 are excluded because «ns» and «vs» have no vowel to
                // drop.
                const bool elide = (infinitifElide || en) && p != 3 && p != 4;
                if (elide) {
                    // Only the first letter of the entry is kept: person 0 gives «m’», and with
                    // «en» the text goes on as «m’en ».
                    texte += kReflechis[p][0];
                    texte += kApostropheMacRoman;
                } else {
                    texte += kReflechis[p];
                }
                if (en) texte += "en ";
            }
            texte.append(infinitif, static_cast<std::size_t>(ni));
            // The limit of the form buffers is applied here by hand, as a std::string has none:
            // 202 bytes or more give an empty row that counts for 0.
            if (texte.size() >= static_cast<std::size_t>(kTailleForme)) texte.clear();
            // The subject stands before the semi-auxiliary, so its form decides between «je» and
            // «j’», not the infinitive's.
            const UniChaine& pronom =
                InterfaceAnalex::DonnePronomSujet(verbe, semi, accord, p, semiForme, false, pronominal);
            Ajoute(texte.c_str(), texte.empty() ? &LesPronoms().vide : &pronom, texte.empty() ? 0 : 1, true);
        }
        return RequetesConjugaison::kConjugaisonFaite;
    }
};

// The auxiliaries a verb admits, the first one first (the engine's choice);
// none without a past participle. Asked of the verb without making the
// auxiliaries' readings, which would go into the verb's own pool.
struct Auxiliaires {
    int premier = 0;  // 0 none, 1 «avoir», 2 «être»
    int second = 0;
};

// The numbers given are those of the `auxiliaire` argument of ConjugueLecture, which compares them
// directly.
Auxiliaires AuxiliairesAdmis(Mot_Verbe& verbe)
{
    Auxiliaires a;
    char participe[kTailleForme];
    std::int32_t n = 0;
    verbe.FormeConjuguee(participe, kTailleForme, &n, 0, 0, 0, 0, 0, kFormeParticipePasse, 0);
    // Only the length tells whether a participle exists; the buffer is not initialised and its
    // text is not read.
    if (n == 0) return a;
    bool avecAvoir = true, lesDeux = false;
    verbe.ChoisisAuxiliaire(&avecAvoir, &lesDeux, false);
    a.premier = avecAvoir ? 1 : 2;
    // When both are admitted the second is the other one: «être» first gives premier 2 and second
    // 1.
    if (lesDeux) a.second = avecAvoir ? 2 : 1;
    return a;
}

}  // namespace

// Gives the verb reading of the record, or null when its word is missing or is no verb form. The
// record is validated first because leMot is read straight after. Callers must test the result.
Mot_Verbe* InterfaceAnalex::DonneVerbe(MotResultat& resultat)
{
    ValideMotResultat(resultat);
    Mot* mot = resultat.leMot;
    if (mot == nullptr || !mot->EstFormeVerbale()) return nullptr;
    return dynamic_cast<Mot_Verbe*>(mot);
}

// Gives a reference to one of the lasting strings of LesPronoms, so its address may be stored in a
// row. A person outside 0 to 5 gets the empty one.
const UniChaine& InterfaceAnalex::DonnePronomSujet(const Mot_Verbe* verbe, const Mot* auxiliaire, int optionsAccord,
                                                   int personne, const char* forme, bool subjonctif, bool pronominal)
{
    const Pronoms& p = LesPronoms();
    const int q = subjonctif ? 1 : 0;
    const bool feminin = (optionsAccord & 1) != 0;
    switch (personne) {
        case 0: {
            // Elision is judged on the word that follows the subject: the auxiliary when there is
            // one, otherwise the verb.
            const Mot* elision = auxiliaire != nullptr ? auxiliaire : verbe;
            return forme != nullptr && CommenceParVoyelleElidable(elision, forme) ? p.elide[q] : p.je[q];
        }
        case 1: return p.tu[q];
        case 2:
            // Must come before the two choices below: for such a verb «on» wins over both «il» and
            // the feminine.
            if (verbe != nullptr && verbe->ATraitsVerbe2671Et1453(pronominal)) return p.on[q];
            // An impersonal verb's subject is «il» whatever the agreement.
            if (verbe != nullptr && verbe->ATrait(2670)) return p.il[q];
            return feminin ? p.elle[q] : p.il[q];
        case 3: return p.ns[q];
        case 4: return p.vs[q];
        case 5: return feminin ? p.elles[q] : p.ils[q];
        default: return p.vide;
    }
}

// Same work as Conjugue without a place for the direct object, which is left to the default in the
// declaration of ConjugueLecture. The last two parameters do not change the table.
int InterfaceAnalex::ConjugueVerbe(MotResultat& resultat, int auxiliaire, int mode, int temps, int optionsAccord,
                                   ListeConjugaison& lignes, int* nbFormes, bool pronominal, bool /*optionEtre*/,
                                   int /*modeAccord*/)
{
    Mot_Verbe* verbe = DonneVerbe(resultat);
    if (verbe == nullptr) return kSansResultat;
    return ConjugueLecture(verbe, auxiliaire, mode, temps, optionsAccord, lignes, nbFormes, pronominal);
}

// True when the verb has none of the three traits. ConjugueLecture then ignores a pronominal
// request in simple tenses and conjugates the verb in the plain voice.
bool InterfaceAnalex::NePeutEtrePronominal(const Mot_Verbe& verbe)
{
    return !verbe.ATrait(2671) && !verbe.ATrait(2026) && !verbe.ATrait(2025);
}

int InterfaceAnalex::Conjugue(MotResultat& resultat, int auxiliaire, int mode, int temps, int optionsAccord,
                              ListeConjugaison& lignes, int* nbFormes, bool pronominal, bool /*accordSujet*/,
                              int positionCOD)
{
    Mot_Verbe* verbe = DonneVerbe(resultat);
    if (verbe == nullptr) return kSansResultat;
    return ConjugueLecture(verbe, auxiliaire, mode, temps, optionsAccord, lignes, nbFormes, pronominal, positionCOD);
}

// Checks the request, fills a Table and runs the method for its kind. Refusals made here leave the
// list as it was; a table made is appended to it.
int InterfaceAnalex::ConjugueLecture(Mot_Verbe* verbe, int auxiliaire, int mode, int temps, int optionsAccord,
                                     ListeConjugaison& lignes, int* nbFormes, bool pronominal, int positionObjet)
{
    if (verbe == nullptr) return kSansResultat;
    // Set to zero before the other refusals, so a refused request does not leave an old count.
    if (nbFormes != nullptr) *nbFormes = 0;

    Table t;
    t.verbe = verbe;
    t.lignes = &lignes;
    t.nbFormes = nbFormes;
    t.accord = optionsAccord;
    // Any value but 0 and 1, negative ones included, becomes 2, no object; this also keeps the
    // narrowing cast in range.
    t.positionObjet = positionObjet == 0 || positionObjet == 1 ? static_cast<std::uint8_t>(positionObjet) : 2;
    const std::uint16_t orthographe = DonneOptionsFormes(verbe);
    const bool voix = pronominal && !NePeutEtrePronominal(*verbe);
    // The fixed readings of «être» for a pronominal conjugation and of the
    // semi-auxiliaries live in this pool while the table is made (made only
    // for them).
    std::unique_ptr<Tas> tas;
    // The pool is made at the first call, so a plain simple tense allocates none. It is freed on
    // return, and the words made in it go with it.
    const auto pool = [&tas]() -> Tas& {
        if (!tas) tas = std::make_unique<Tas>(4096, 4096);
        return *tas;
    };
    if (auxiliaire == 0) {
        t.options = orthographe | kOptionsSimples;
    } else if (auxiliaire == 1 || auxiliaire == 2) {
        t.options = orthographe | kOptionsComposees;
        const Auxiliaires admis = AuxiliairesAdmis(*verbe);
        const auto lexie = static_cast<std::uint16_t>(auxiliaire == 1 ? kLexieAvoir : kLexieEtre);
        // A pronominal conjugation takes «être».
        if (admis.premier == auxiliaire || admis.second == auxiliaire || (auxiliaire == 2 && voix)) {
            Mot* a = CreeMotEternel(lexie, &pool(), verbe->DonneAnalex());
            if (a != nullptr && a->EstLexie(lexie)) t.auxiliaire = a;
        }
        // In a pronominal request the missing auxiliary is not reported here; the test on
        // `d.compose` further down refuses a compound tense instead.
        if (t.auxiliaire == nullptr && !pronominal) return kSansAuxiliaire;
    } else {
        return kModeEtTempsRefuses;
    }
    if (voix) {
        t.options |= kOptionPronominale;
        t.pronominal = true;
        // Clearing the agreement affects more than the participle: the subject pronouns become
        // masculine as well.
        if (verbe->ATrait(2067)) t.accord = 0;
    }
    if (mode < 0 || mode > 7) return kModeEtTempsRefuses;
    const Demande d = DonneDemande(mode, temps);
    if (d.sorte == Sorte::Refus) return kModeEtTempsRefuses;
    const bool avecAuxiliaire = auxiliaire != 0;
    // Both directions are refused: a simple tense or a periphrasis asked with an auxiliary, and a
    // compound tense without one. Past this line a compound request has a non-null auxiliary.
    if (d.compose != avecAuxiliaire || (d.compose && t.auxiliaire == nullptr)) return kModeEtTempsRefuses;

    switch (d.sorte) {
        case Sorte::Bloc: t.Bloc(d); break;
        case Sorte::Imperatif: t.Imperatif(d); break;
        case Sorte::ParticipePresent:
        case Sorte::Infinitif: t.FormeNonFinie(d); break;
        case Sorte::ParticipesPasses: t.ParticipesPasses(); break;
        case Sorte::Inversion: t.Inversion(); break;
        // Returns its own code because it can still refuse, when the verb has trait 1280 or the
        // semi-auxiliary cannot be made.
        case Sorte::Periphrase: return t.Periphrase(temps, pool());
        case Sorte::Refus: break;
    }
    return kConjugaisonFaite;
}

// Asks for the one-row table of mode 5, tense 1 and returns its text by value, since the rows are
// freed on return. Any refusal gives an empty string.
UniChaine InterfaceAnalex::DonneInfinitif(MotResultat& resultat, bool pronominal)
{
    ListeConjugaison lignes;
    if (ConjugueVerbe(resultat, 0, 5, 1, 0, lignes, nullptr, pronominal, false, 0) != kConjugaisonFaite ||
        lignes.empty() || lignes[0]->maForme == nullptr)
        return UniChaine();
    return *lignes[0]->maForme;
}

int InterfaceAnalex::CompteFormes(MotResultat& resultat)
{
    // Together these pairs cover codes 0 to 50 and the inverted forms. Compound tenses and
    // periphrases are left out, so the total counts the verb's own forms.
    static constexpr int kBlocs[][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 1}, {1, 2},
                                        {2, 1}, {3, 1}, {4, 1}, {4, 5}, {5, 1}, {6, 0}};
    int total = 0;
    for (const auto& b : kBlocs) {
        ListeConjugaison lignes;
        int nb = 0;
        if (ConjugueVerbe(resultat, 0, b[0], b[1], 0, lignes, &nb, false, false, 0) == kConjugaisonFaite) total += nb;
    }
    return total;
}

// Returns 0 without a word, otherwise 1 plus the number of auxiliaries; the 1 is for sorte0, the
// conjugation without auxiliary. A verb with «être» first and «avoir» second gives 0, 2, 1 and
// returns 3.
int InterfaceAnalex::DonneChoixAuxiliaires(MotResultat& resultat, int& sorte0, int& sorte1, int& sorte2)
{
    sorte0 = sorte1 = sorte2 = 0;
    ValideMotResultat(resultat);
    if (resultat.leMot == nullptr) return 0;
    Mot_Verbe* verbe = DonneVerbe(resultat);
    if (verbe == nullptr) return 1;
    const Auxiliaires admis = AuxiliairesAdmis(*verbe);
    sorte1 = admis.premier;
    sorte2 = admis.second;
    return 1 + (admis.premier != 0 ? 1 : 0) + (admis.second != 0 ? 1 : 0);
}

// Looks at the word's categories and does not go through DonneVerbe, so a positive answer does not
// replace the null test on the verb.
int InterfaceAnalex::EstConjugable(MotResultat& resultat)
{
    ValideMotResultat(resultat);
    const Mot* mot = resultat.leMot;
    if (mot == nullptr || mot->ATrait(1280)) return kSansResultat;
    const std::uint16_t lexie = mot->DonneCategorieLexie();
    const bool conjugable = mot->DonneCategorie() == 151 || lexie == 205 || lexie == 206 || lexie == 208;
    return conjugable ? kConjugaisonFaite : kSansResultat;
}

void InterfaceAnalex::LibereConjugaison(ListeConjugaison& lignes)
{
    lignes.clear();
}

// Same rule as Table::Participe, but always with the looser test of invariability. A word that is
// no verb still gets a code: agreement 2 gives 46.
int InterfaceAnalex::DonneFlexionParticipe(MotResultat& resultat, int optionsAccord)
{
    return EstParticipeInvariable(resultat) ? kFormeParticipePasse : kFormeParticipePasse + (optionsAccord & 3);
}

// Like the other predicates on a record below, answers false for a word that is no verb, so false
// does not prove a verb without the trait.
bool InterfaceAnalex::VerbeATrait2025(MotResultat& resultat)
{
    const Mot_Verbe* v = DonneVerbe(resultat);
    return v != nullptr && v->ATrait(2025);
}

bool InterfaceAnalex::VerbeATrait2026(MotResultat& resultat)
{
    const Mot_Verbe* v = DonneVerbe(resultat);
    return v != nullptr && v->ATrait(2026);
}

bool InterfaceAnalex::VerbeATrait2082(MotResultat& resultat)
{
    const Mot_Verbe* v = DonneVerbe(resultat);
    return v != nullptr && v->ATrait(2082);
}

bool InterfaceAnalex::VerbeATrait2109(MotResultat& resultat)
{
    const Mot_Verbe* v = DonneVerbe(resultat);
    return v != nullptr && v->ATrait(2109);
}

bool InterfaceAnalex::VerbeATrait2671(MotResultat& resultat)
{
    const Mot_Verbe* v = DonneVerbe(resultat);
    return v != nullptr && v->ATrait(2671);
}

// False also means "no verb here"; it does not by itself allow the pronominal voice.
bool InterfaceAnalex::NePeutEtrePronominal(MotResultat& resultat)
{
    const Mot_Verbe* v = DonneVerbe(resultat);
    return v != nullptr && NePeutEtrePronominal(*v);
}

bool InterfaceAnalex::EstParticipeInvariable(MotResultat& resultat)
{
    const Mot_Verbe* v = DonneVerbe(resultat);
    return v != nullptr && v->AParticipeInvariable(false);
}

bool InterfaceAnalex::OptionPPInvariable(MotResultat& resultat)
{
    const Mot_Verbe* v = DonneVerbe(resultat);
    return v != nullptr && (v->ATrait(2067) || v->ATrait(2082) || v->AParticipeInvariable(false));
}

// Passes true to AParticipeInvariable, as Table::Participe does when kFormeAccordParticipe is set;
// the option above passes false.
bool InterfaceAnalex::OptionPPInvariableStricte(MotResultat& resultat)
{
    const Mot_Verbe* v = DonneVerbe(resultat);
    return v != nullptr && (v->ATrait(2112) || v->AParticipeInvariable(true));
}

bool InterfaceAnalex::OptionAccordSujet(MotResultat& resultat)
{
    const Mot_Verbe* v = DonneVerbe(resultat);
    return v != nullptr && (v->ATrait(2110) || v->ATrait(2111));
}

// Includes both traits of OptionAccordSujet, so a verb that offers agreement with the subject
// offers this one too.
bool InterfaceAnalex::OptionAccordObjet(MotResultat& resultat)
{
    const Mot_Verbe* v = DonneVerbe(resultat);
    return v != nullptr &&
           (v->ATrait(2068) || v->ATrait(2069) || v->ATrait(2074) || v->ATrait(2110) || v->ATrait(2111));
}

bool InterfaceAnalex::OptionTrait2681(MotResultat& resultat)
{
    const Mot_Verbe* v = DonneVerbe(resultat);
    if (v == nullptr || !v->ATrait(2681)) return false;
    const std::uint16_t valeur = v->DonneValeurTrait(2681);
    // 2930 needs its own test because its bit 16 is set and the second test would reject it.
    // Otherwise the bit decides: 8 is accepted, 24 is not.
    return valeur == 2930 || (valeur & 16) == 0;
}

// 0 can mean either no verb or a verb without options.
int InterfaceAnalex::DonneDrapeauxConjugaison(MotResultat& resultat)
{
    const Mot_Verbe* verbe = DonneVerbe(resultat);
    return verbe != nullptr ? DonneOptionsFormes(verbe) : 0;
}

// --- The answers of RequetesConjugaison ---

int InterfaceAnalex::DonneConjugaison(MotResultat& resultat, int auxiliaire, int mode, int temps, int options,
                                      ListeConjugaison& lignes, int* nbFormes, bool pronominal, bool optionEtre,
                                      int modeAccord)
{
    return ConjugueVerbe(resultat, auxiliaire, mode, temps, options, lignes, nbFormes, pronominal, optionEtre,
                         modeAccord);
}

int InterfaceAnalex::DonneAuxiliaires(MotResultat& resultat, int& sorte1, int& sorte2, int& sorte3)
{
    return DonneChoixAuxiliaires(resultat, sorte1, sorte2, sorte3);
}

UniChaine InterfaceAnalex::DonneInfinitifVoix(MotResultat& resultat, bool pronominal)
{
    return DonneInfinitif(resultat, pronominal);
}

// The compiled lexicon writes no conjugation note.
void InterfaceAnalex::DonneNoteConjugaison(MotResultat&, UniChaine& note, int& numero)
{
    // Both outputs are overwritten, so a note left from another word does not remain with the
    // caller.
    note.Vide();
    numero = 0;
}

void InterfaceAnalex::DonneNoteAuxiliaire(MotResultat&, UniChaine& note, int& numero, int, bool)
{
    note.Vide();
    numero = 0;
}

bool InterfaceAnalex::EstSansOptionAccord(MotResultat& resultat)
{
    return EstParticipeInvariable(resultat);
}

bool InterfaceAnalex::EstSansOptionAccordPronominal(MotResultat& resultat)
{
    return OptionPPInvariable(resultat);
}

bool InterfaceAnalex::AOptionAccordAvoir(MotResultat& resultat)
{
    return OptionTrait2681(resultat);
}

bool InterfaceAnalex::EstVerbeATrait2109(MotResultat& resultat)
{
    return VerbeATrait2109(resultat);
}

bool InterfaceAnalex::EstVerbeATrait2671(MotResultat& resultat)
{
    return VerbeATrait2671(resultat);
}

bool InterfaceAnalex::EstVerbeSansTrait2671Ni2026Ni2025(MotResultat& resultat)
{
    return NePeutEtrePronominal(resultat);
}
