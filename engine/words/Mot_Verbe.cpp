/*
 * Builds the written forms of a French verb reading and keeps its mood, tense, person and number
 * coherent when one of them is imposed. FormeLexie asks the lexeme for the form of a code;
 * FormeConjuguee, FormeInversion, FormeAvecPronoms and FormeComposee build on it, adding variants,
 * inversion, pronouns and the auxiliary. The methods that impose a mood, tense, person or number
 * first let AjusteMorpho narrow the ambiguous fields, then store the new value. RegenereForme ends
 * that path: VerifieModification tells whether the fields changed, and the form they now call for
 * replaces the text. The remaining queries answer from traits, categories and cooccurrence
 * dictionaries.
 */
#include "engine/words/Mot_Verbe.h"

#include <cstring>
#include <new>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/LexieVerbe.h"
#include "engine/lexicon/LstCondCooc.h"
#include "engine/lexicon/ServicesAnalexLexie.h"
#include "engine/words/CodesFormesVerbe.h"
#include "engine/words/ElisionVerbe.h"
#include "engine/words/EtiquettesMot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/TableConstructions.h"
#include "engine/words/TableMotsEternels.h"

namespace {

// Moods and tenses are bits, so one ambiguous reading holds several at once: "aime" as indicative,
// subjunctive or imperative is 1 | 2 | 8 = 11. Below, a test with == asks for that value alone,
// while a test with & asks whether it is among the possible ones.
constexpr uint16_t kIndicatif = 1;
constexpr uint16_t kSubjonctif = 2;
constexpr uint16_t kConditionnel = 4;
constexpr uint16_t kImperatif = 8;
constexpr uint16_t kInfinitif = 16;
constexpr uint16_t kParticipePresent = 32;
constexpr uint16_t kParticipePasse = 64;
constexpr uint16_t kPresent = 1;
constexpr uint16_t kImparfait = 2;
constexpr uint16_t kFutur = 4;
constexpr uint16_t kPasseSimple = 8;

constexpr unsigned char kEAigu = 0x8E;   // é
constexpr unsigned char kEGrave = 0x8F;  // è

// The flags that are this class's own and never go to the lexeme.
constexpr uint16_t kFlagsPropres = Mot_Verbe::kFormeInversion | Mot_Verbe::kFormeComposee |
                                   Mot_Verbe::kFormePronominale | Mot_Verbe::kFormeAccordParticipe;

// A value of 0 is never contained. AjusteMorpho relies on this: its callers pass 0 for the fields
// they do not impose, and those must not count as matches.
inline bool Contient(uint16_t ensemble, uint16_t v)
{
    return v != 0 && (ensemble & v) != 0;
}

// A form under construction in a caller's buffer: every addition that does
// not fit (one byte kept for the end) empties the result.
class Forme {
public:
    // A form that already holds `longueur` bytes of the buffer (0: an empty
    // one).
    Forme(char* tampon, int32_t capacite, int32_t longueur = 0)
        : monTampon(tampon), maCapacite(capacite), maLongueur(longueur > 0 && longueur < capacite ? longueur : 0)
    {
        // A starting length outside 1 to capacity - 1 gives an empty form. The terminator goes at
        // the kept length, so bytes already in the buffer past it are cut off.
        if (maCapacite > 0) monTampon[maLongueur] = 0;
    }
    int32_t Longueur() const { return maLongueur; }
    const char* Texte() const { return monTampon; }
    bool Vide() const { return maLongueur == 0; }
    unsigned char Derniere() const
    {
        // The byte is returned unsigned so that it can be compared with kEAigu and kEGrave: where
        // char is signed, 0x8E is stored as -114 and would not equal 142. An empty form answers 0,
        // which matches no letter.
        return maLongueur > 0 ? static_cast<unsigned char>(monTampon[maLongueur - 1]) : 0;
    }
    void Ajoute(const char* texte, int32_t n)
    {
        if (n <= 0 || echec) return;
        // The comparison is >= because the terminator needs a byte too: with a capacity of 8 and 5
        // bytes held, 2 more fit (7 and the zero), 3 more do not.
        if (maLongueur + n >= maCapacite) {
            Efface();
            // The failure is remembered, so later additions are refused as well. Without the flag,
            // a form emptied halfway would start again from the next piece and pass for a complete
            // one.
            echec = true;
            return;
        }
        std::memmove(monTampon + maLongueur, texte, static_cast<size_t>(n));
        maLongueur += n;
        monTampon[maLongueur] = 0;
    }
    void Ajoute(const char* texte) { Ajoute(texte, static_cast<int32_t>(std::strlen(texte))); }
    void Prefixe(const char* texte)
    {
        const auto n = static_cast<int32_t>(std::strlen(texte));
        // An empty form takes no prefix. When the verb has no form, the result therefore stays
        // empty instead of turning into a lone pronoun.
        if (n == 0 || echec || maLongueur == 0) return;
        if (maLongueur + n >= maCapacite) {
            Efface();
            echec = true;
            return;
        }
        // The terminator moves with the text, hence the + 1. The shift overlaps itself and needs
        // memmove; the prefix is then copied into the gap.
        std::memmove(monTampon + n, monTampon, static_cast<size_t>(maLongueur) + 1);
        std::memcpy(monTampon, texte, static_cast<size_t>(n));
        maLongueur += n;
    }
    void RemplaceDerniere(unsigned char c)
    {
        if (maLongueur > 0) monTampon[maLongueur - 1] = static_cast<char>(c);
    }
    void Tronque(int32_t n)
    {
        // A negative or longer length is ignored. FormeAvecPronoms asks for Longueur() - 2 without
        // testing for an emptied form, which gives -2 here and changes nothing.
        if (n < maLongueur && n >= 0) {
            maLongueur = n;
            monTampon[n] = 0;
        }
    }
    void Efface()
    {
        // The failure flag is left as it is: after a deliberate erasure with no earlier failure,
        // new text can be added, as FormeInversion does to write "puis".
        maLongueur = 0;
        if (maCapacite > 0) monTampon[0] = 0;
    }
    bool echec = false;

private:
    char* monTampon;
    int32_t maCapacite;
    int32_t maLongueur;
};

// Works on one byte of the engine's 8-bit text, where an accented vowel is a single value above
// 0x7F. An h is accepted here without deciding whether it is mute; CommenceParVoyelleElidable
// settles that for the small letter.
inline bool EstVoyelleOuH(unsigned char c)
{
    switch (c) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
        case 'y':
        case 'h':
        case 'A':
        case 'E':
        case 'I':
        case 'O':
        case 'U':
        case 'Y':
        case 'H':
        case 0x87:
        case 0x88:
        case 0x89:
        case 0x8E:
        case 0x8F:
        case 0x90:
        case 0x91:
        case 0x94:
        case 0x95:
        case 0x99:
        case 0x9A:
        case 0x9D:
        case 0x9E:
        case 0x9F:
        case 0xCF:
        case 0xBE: return true;
        default: return false;
    }
}

}  // namespace

bool CommenceParVoyelleElidable(const Mot* mot, const char* forme)
{
    const auto initiale = static_cast<unsigned char>(forme != nullptr ? forme[0] : 0);
    // A small h counts only when the reading's lexeme accepts the form's initial, and so not at
    // all without a reading. A null or empty form gives the initial 0 and answers false.
    return EstVoyelleOuH(initiale) && (initiale != 'h' || (mot != nullptr && mot->LexieTesteInitiale(forme, 0)));
}

// Null both when the reading has no lexeme and when its lexeme is not a verb, so callers have one
// case to test.
LexieVerbe* Mot_Verbe::DonneLexieVerbe() const
{
    Lexie* lexie = DonneLexieMot();
    return lexie != nullptr ? lexie->CommeVerbe() : nullptr;
}

// Lowest step of form building: all the others end here. The result is the lexeme's own answer and
// can be returned with a length of 0, so whether a form was written is told by *longueur.
int Mot_Verbe::FormeLexie(char* tampon, int32_t capacite, int32_t* longueur, int code, uint16_t options) const
{
    *longueur = 0;
    if (capacite > 0) tampon[0] = 0;
    LexieVerbe* verbe = DonneLexieVerbe();
    if (verbe == nullptr || capacite <= 0 || code < 0 || code >= kNbCodesFormesVerbe) return 0;
    char local[kTailleTamponTexte];
    int n = 0;
    // The form is first built in a local buffer and copied only if it fits with its terminator, so
    // a small buffer is left empty rather than holding a cut form. The flags of this class are
    // removed because the lexeme does not know them.
    const int resultat = verbe->DonneFormeConjuguee(local, static_cast<int>(sizeof local), n, code,
                                                    options & static_cast<uint16_t>(~kFlagsPropres));
    if (n <= 0 || n >= capacite) return resultat;
    std::memcpy(tampon, local, static_cast<size_t>(n));
    tampon[n] = 0;
    *longueur = n;
    return resultat;
}

// With code -1 the form is chosen by the mood, tense, person, gender and number given; with
// another code those five are ignored. Codes below 42 go in groups of six persons, so code % 6 is
// the person: 8 % 6 = 2 is a third person singular, 9 % 6 = 3 a first person plural. Codes 44 to
// 47 are the past participle, 48 to 50 the imperative.
int Mot_Verbe::FormeConjuguee(char* tampon, int32_t capacite, int32_t* longueur, uint16_t modes, uint16_t temps,
                              uint16_t personnes, uint16_t genre, uint16_t nombre, int code, uint16_t options)
{
    *longueur = 0;
    if (capacite > 0) tampon[0] = 0;
    if (code == -1) code = DonneNoFormeConjuguee(modes, temps, personnes, genre, nombre);
    if (code < 0 || code >= kNbCodesFormesVerbe) return 0;
    // The participle's feminine and plural codes. 44, the masculine singular, is left out because
    // an invariable participle still has that form.
    const bool participeAccorde = code >= 45 && code <= 47;
    const bool accord = (options & kFormeAccordParticipe) != 0;
    // An impersonal verb has the third person singular only.
    if (code < 42 && code % 6 != 2 && ATrait(2670)) return 0;
    if ((options & kFormeInversion) != 0) {
        // The invariability test comes before the form is built, so it needs AParticipeInvariable,
        // which also checks that the verb has a participle. The path below already holds a form
        // and asks the traits alone.
        if (participeAccorde && AParticipeInvariable(accord)) return 0;
        return FormeInversion(tampon, capacite, longueur, code, options);
    }
    int resultat = FormeLexie(tampon, capacite, longueur, code, options);
    // When the variant asked for has no form, the ordinary form is given followed by six hyphens.
    // A caller that asks for kFormeVariante must expect this marked text; if the hyphens do not
    // fit, the form is emptied.
    if (*longueur == 0 && (options & kFormeVariante) != 0) {
        resultat = FormeLexie(tampon, capacite, longueur, code, options & static_cast<uint16_t>(~kFormeVariante));
        if (*longueur > 0) {
            Forme f(tampon, capacite, *longueur);
            f.Ajoute("------");
            *longueur = f.Longueur();
        }
    }
    // An invariable participle has no agreeing forms. The form just found
    // shows that the verb has a participle: only its traits remain to ask.
    if (participeAccorde && *longueur > 0 && ParticipeInvariableSelonTraits(accord)) {
        *longueur = 0;
        tampon[0] = 0;
        return 0;
    }
    return resultat;
}

// Gives the verb part of an inverted form, without the pronoun: "aimé" of "aimé-je", "aime-t" of
// "aime-t-il". The variant is tried first when asked for, then the form with kVariante4096;
// without either the result is empty.
int Mot_Verbe::FormeInversion(char* tampon, int32_t capacite, int32_t* longueur, int code, uint16_t options)
{
    *longueur = 0;
    if (capacite > 0) tampon[0] = 0;
    const bool variante = (options & kFormeVariante) != 0;
    const auto sansVariantes = static_cast<uint16_t>(options & ~(kFormeVariante | kVariante4096 | kFormeInversion));
    int32_t n = 0;
    int resultat = 0;
    if (variante) resultat = FormeLexie(tampon, capacite, &n, code, sansVariantes | kFormeVariante);
    if (n == 0) resultat = FormeLexie(tampon, capacite, &n, code, sansVariantes | kVariante4096);
    if (n == 0) return 0;
    Forme f(tampon, capacite, n);
    const MorphoVerbe m = DecomposeNoFormeConjuguee(code);
    // The accent put on a first person follows the variant: "aimé" in the ordinary spelling,
    // "aimè" when kFormeVariante is asked for.
    const unsigned char accent = variante ? kEGrave : kEAigu;
    // The first person singular only: "puis" and the accented ending have
    // no plural counterpart ("pouvons", "aimions" stay).
    if (m.modes == kIndicatif && m.temps == kPresent && m.personnes == 1 && m.nombre == 1) {
        if (EstLexie(lexie::pouvoir)) {
            // The whole form is replaced, since "peux" cannot be turned into "puis" by changing
            // its last letter.
            f.Efface();
            f.Ajoute("puis");
            *longueur = f.Longueur();
            return 1;
        }
        // A first person that does not end in e, such as "suis" or "finis", needs no change before
        // the pronoun and is kept as it is.
        if (f.Derniere() == 'e') {
            char participe[kTailleTamponTexte];
            int32_t np = 0;
            if (variante) FormeLexie(participe, sizeof participe, &np, 44, sansVariantes | kFormeVariante);
            if (np == 0) FormeLexie(participe, sizeof participe, &np, 44, sansVariantes | kVariante4096);
            if (np == 0) return 0;
            // The participle decides how the accent is placed. For "lève" it is "levé", which ends
            // in é and is taken whole, so that the stem is right too. For "ouvre" it is "ouvert",
            // so only the last letter of the form changes, giving "ouvré". The cast to unsigned is
            // needed for the comparison with 0x8E.
            if (static_cast<unsigned char>(participe[np - 1]) != kEAigu) {
                f.RemplaceDerniere(accent);
            } else {
                f.Efface();
                f.Ajoute(participe, np);
                if (variante) f.RemplaceDerniere(kEGrave);
            }
        }
    } else if (m.modes == kImperatif && m.personnes == 2 && m.nombre == 1) {
        // The imperative takes an s before a pronoun that begins with a vowel: "donne" becomes
        // "donnes", as in "donnes-en". A form that already ends in s is unchanged.
        if (f.Derniere() != 's') f.Ajoute("s");
    } else if (m.modes == kSubjonctif && (m.temps == kPresent || m.temps == kImparfait) && m.personnes == 1 &&
               m.nombre == 1) {
        // In the subjunctive an inverted first person exists here for the imperfect ("dusse" gives
        // "dussé") and for the present of "pouvoir" ("puisse" gives "puissé"). Other present
        // subjunctives are emptied, which tells the caller there is no such form.
        if (m.temps == kImparfait || EstLexie(lexie::pouvoir))
            f.RemplaceDerniere(accent);
        else
            f.Efface();
    } else if (f.Derniere() != 't' && f.Derniere() != 'd' && (m.personnes & 4) != 0 && m.nombre == 1) {
        // Reached for a third person singular that ends in neither t nor d: "aime" gives "aime-t"
        // and "a" gives "a-t", while "finit" and "prend" already have the sound and stay.
        f.Ajoute("-t");
    }
    *longueur = f.Longueur();
    return resultat;
}

// Adds to a simple or compound form its object, its reflexive pronoun, "en" and an inverted "je",
// in that order. The object is written only when `positions` is given, `sansObjet` is false and
// `codeParticipe` lies from 44 to 47; its place is then reported in `positions`.
void Mot_Verbe::FormeAvecPronoms(char* tampon, int32_t capacite, int32_t* longueur, Mot* auxiliaire, int code,
                                 uint16_t options, int codeParticipe, bool sansObjet, bool en,
                                 PositionsPronoms* positions)
{
    *longueur = 0;
    if (capacite > 0) tampon[0] = 0;
    if (capacite <= 0 || code < 0 || code >= kNbCodesFormesVerbe) return;
    // For a verb with these traits, the first and second persons singular and the singular
    // imperative do not exist. FormeComposee makes the same test, so both ways of building refuse
    // the same codes.
    if (ATraitsVerbe2671Et1453() && ((code < 42 && code % 6 < 2) || code == 48)) return;
    int32_t n = 0;
    // The compound flag is removed before the call. FormeComposee comes back to this method for
    // its auxiliary, with options of its own, so the two do not call each other endlessly.
    if ((options & kFormeComposee) != 0) {
        FormeComposee(tampon, capacite, &n, auxiliaire, code, static_cast<uint16_t>(options & ~kFormeComposee), -1,
                      false, 2, nullptr);
    } else {
        FormeConjuguee(tampon, capacite, &n, 0, 0, 0, 0, 0, code, static_cast<uint16_t>(options & ~kFormeComposee));
    }
    Forme f(tampon, capacite, n);
    if (positions != nullptr && !sansObjet && !f.Vide()) {
        const char* objet = codeParticipe == 44                          ? "le"
                            : codeParticipe == 45                        ? "la"
                            : codeParticipe == 46 || codeParticipe == 47 ? "les"
                                                                         : nullptr;
        if (objet != nullptr) {
            // The position is taken before the hyphen, so the hyphen belongs to the reported
            // object: "donne" followed by "-le" gives start 5 and length 3.
            positions->debutObjet = f.Longueur();
            f.Ajoute("-");
            f.Ajoute(objet);
            positions->longueurObjet = f.Longueur() - positions->debutObjet;
        }
    }
    const bool avecEn = en || ATrait(2130);
    if (!f.Vide() && ((ATrait(2671) && (code < 44 || code > 47)) || (options & kFormePronominale) != 0)) {
        if (code >= 48) {
            static const char* const kApres[3] = {"-toi", "-nous", "-vous"};
            // The range check on entry keeps code - 48 within 0 to 2. The pronoun comes after the
            // object when there is one.
            f.Ajoute(kApres[code - 48]);
            if (avecEn) {
                if (code == 48) {
                    // "en" elides "toi": "va-toi" (6 bytes) is cut to "va-t" (4), and the
                    // apostrophe and "en" make it "va-t’en". "-nous" and "-vous" do not elide and
                    // take "-en".
                    f.Tronque(f.Longueur() - 2);
                    f.Ajoute("’en"_mr);
                } else {
                    f.Ajoute("-en");
                }
            }
        } else {
            static const char* const kAvant[6] = {"me ", "te ", "se ", "ns ", "vs ", "se "};
            const char* pronom = code < 42 ? kAvant[code % 6] : "se ";
            // Prefixes go on from right to left, so "en" comes before the pronoun is chosen. It
            // also changes the initial that the elision test sees: "aller" becomes "en aller",
            // then "s’en aller".
            if (avecEn) f.Prefixe("en ");
            // Of the six pronouns, "me", "te" and "se" have e as second letter and can lose it;
            // "ns" and "vs" cannot.
            const bool elidable = pronom[1] == 'e';
            if (elidable && CommenceParVoyelleElidable(this, f.Texte())) {
                const char elide[3] = {pronom[0], 0, 0};
                f.Prefixe("’"_mr);
                f.Prefixe(elide);
            } else {
                f.Prefixe(pronom);
            }
        }
    }
    if ((options & kFormeInversion) != 0) {
        // The accented ending that FormeInversion gives a first person is the sign that "-je" can
        // follow. Another ending empties the result, so with the inversion flag this method gives
        // first person forms or nothing.
        if (f.Derniere() == kEAigu || f.Derniere() == kEGrave)
            f.Ajoute("-je");
        else
            f.Efface();
    }
    *longueur = f.Longueur();
}

// Assembles the auxiliary, with its pronouns, and the participle. `modeObjet` 0 writes a pronoun
// object, 1 the placeholder "qqn" or "qqch.", and 2 no object. `codeParticipe` -1 stands for the
// masculine singular, 44. The auxiliary must be another verb reading, or the result stays empty.
void Mot_Verbe::FormeComposee(char* tampon, int32_t capacite, int32_t* longueur, Mot* auxiliaire, int code,
                              uint16_t options, int codeParticipe, bool accord, uint8_t modeObjet,
                              PositionsPronoms* positions)
{
    *longueur = 0;
    if (capacite > 0) tampon[0] = 0;
    auto* aux = dynamic_cast<Mot_Verbe*>(auxiliaire);
    if (aux == nullptr || aux == this || capacite <= 0 || code < 0 || code >= kNbCodesFormesVerbe) return;
    if (ATraitsVerbe2671Et1453() && ((code < 42 && code % 6 < 2) || code == 48)) return;
    char participe[kTailleTamponTexte];
    int32_t np = 0;
    // Unless the verb has trait 1350, a compound form exists only where the verb has the simple
    // form of the same code. The text built here serves as a test only; the same buffer receives
    // the participle further down.
    if (!ATrait(1350)) {
        FormeConjuguee(participe, sizeof participe, &np, 0, 0, 0, 0, 0, code, options);
        if (np == 0) return;
    }
    const bool pronominal = ATrait(2671) || (options & kFormePronominale) != 0;
    const bool imperatif = code >= 48;
    // With a pronoun object outside the imperative, the reflexive pronoun must stand before that
    // object ("se l’est ..."), so it is added here after the object. In the other cases the
    // auxiliary's own call writes it; doing both would write it twice.
    const bool pronomDevantAuxiliaire = modeObjet == 0 && !imperatif && pronominal;
    uint16_t optionsAux = pronominal && !pronomDevantAuxiliaire ? kFormePronominale : 0;
    if ((options & kFormeVariante) != 0) optionsAux |= kFormeVariante;

    if (codeParticipe == -1) codeParticipe = 44;
    if (aux->EstLexie(lexie::etre) && (!pronomDevantAuxiliaire || !ATrait(2067))) {
        const bool pluriel = (code < 42 && code % 6 >= 3) || code == 46 || code == 47 || code == 49 || code == 50;
        bool rendPluriel = false;
        if (pluriel)
            rendPluriel = accord || !pronominal;
        else
            rendPluriel = ((code == 42 || code == 43) && pronomDevantAuxiliaire && (options & kFormeInversion) == 0 &&
                           ATrait(1453)) ||
                          (ATraitsVerbe2671Et1453(pronomDevantAuxiliaire) && modeObjet != 1);
        // The plural keeps the gender already chosen: 45 and 47 give 47, the feminine plural, and
        // the others give 46. With "être" and a verb that is not reflexive, a plural person is
        // enough to come here.
        if (rendPluriel) codeParticipe = codeParticipe == 45 || codeParticipe == 47 ? 47 : 46;
    }
    // The participle is asked for without the inversion, compound and reflexive flags, which
    // concern the auxiliary or the whole and not this word.
    FormeConjuguee(participe, sizeof participe, &np, 0, 0, 0, 0, 0, codeParticipe,
                   static_cast<uint16_t>(options & ~(kFormeInversion | kFormeComposee | kFormePronominale)));
    if (np == 0) return;
    if (positions != nullptr) positions->ecartParticipe = CompteEcartAuParticipe(participe, options);

    int32_t n = 0;
    const bool objetImperatif = imperatif && modeObjet == 0;
    PositionsPronoms positionsAux;
    // In the imperative the object hangs on the auxiliary, so FormeAvecPronoms writes it.
    // `positionsAux` is passed because that method adds an object only when it receives positions;
    // its content is not read afterwards.
    aux->FormeAvecPronoms(tampon, capacite, &n, nullptr, code, optionsAux, codeParticipe, !objetImperatif, ATrait(2130),
                          objetImperatif ? &positionsAux : nullptr);
    // The object is now part of the auxiliary's text. Changing the mode to 2 keeps the code below
    // from adding it a second time.
    if (objetImperatif) modeObjet = 2;
    if (n == 0) return;
    Forme f(tampon, capacite, n);
    f.Ajoute(" ");
    f.Ajoute(participe, np);
    if (modeObjet == 0 && !f.Vide()) {
        const char* objet = codeParticipe == 45 ? "la" : codeParticipe >= 46 ? "les" : "le";
        // objet[2] == 0 picks out the two-letter "le" and "la", which can elide; "les" cannot. The
        // text tested begins with the auxiliary, the word that follows the object.
        const bool elision = objet[2] == 0 && CommenceParVoyelleElidable(this, f.Texte());
        const int32_t avant = f.Longueur();
        if (elision) {
            f.Prefixe("’"_mr);
            f.Prefixe("l");
        } else {
            f.Prefixe(" ");
            f.Prefixe(objet);
        }
        if (pronomDevantAuxiliaire) {
            static const char* const kAvant[6] = {"me ", "te ", "se ", "ns ", "vs ", "se "};
            f.Prefixe(code < 42 ? kAvant[code % 6] : "se ");
        }
        if (positions != nullptr && !f.Vide()) {
            // The difference of lengths is what the prefixes took, from which the object's start
            // is found. "a aimé" (6) becomes "l’a aimé" (8): 2 bytes added, start 2 - 2 = 0. With
            // "se les " 7 bytes are added, and the start is 7 - (3 + 1) = 3, just after "se ".
            const int32_t pronoms = f.Longueur() - avant;
            positions->longueurObjet = elision ? 2 : static_cast<int32_t>(std::strlen(objet));
            positions->debutObjet = pronoms - (elision ? 2 : positions->longueurObjet + 1);
        }
    } else if (modeObjet == 1) {
        // The + 1 skips the blank that opens the appended text, so the reported length covers the
        // word alone: 5 for "qqch.".
        if (positions != nullptr) positions->debutObjet = f.Longueur() + 1;
        f.Ajoute(ATrait(2074) ? " qqn" : " qqch.");
        if (positions != nullptr) positions->longueurObjet = f.Vide() ? 0 : f.Longueur() - positions->debutObjet;
    }
    *longueur = f.Longueur();
}

void Mot_Verbe::FormeSelonMorpho(char* tampon, int32_t capacite, int32_t* longueur)
{
    FormeConjuguee(tampon, capacite, longueur, DonneModesCourants(), DonneTempsCourants(), DonnePersonnesCourantes(),
                   DonneGenreCourant(), DonneNombreCourant(), -1, DonneVarianteDemandee());
}

// Chooses between "avoir" (true) and "être" (false) from the verb's traits and, for trait 2666,
// from a few lexemes. `lesDeux` says that the other auxiliary is possible too; DonneAuxiliaires
// then offers it second. `drapeau` lets traits 2025 and 2026 also call for "être".
void Mot_Verbe::ChoisisAuxiliaire(bool* avecPremier, bool* lesDeux, bool drapeau) const
{
    bool premier = true;
    if (ATrait(2665) || ATrait(2671) ||
        (ATrait(2666) && (ATrait(2669) || EstLexie(848) || EstLexie(1034) || EstLexie(lexie::demeurer))) ||
        (drapeau && (ATrait(2025) || ATrait(2026))))
        premier = false;
    if (avecPremier != nullptr) *avecPremier = premier;
    if (lesDeux != nullptr) *lesDeux = ATrait(2666);
}

// Counts the characters of `texte` after the part it shares with the masculine singular
// participle. "aimées" against "aimé" shares 4 and gives 2, the length of the agreement ending;
// identical texts give 0.
int32_t Mot_Verbe::CompteEcartAuParticipe(const char* texte, uint16_t options)
{
    if (texte == nullptr) return 0;
    char participe[kTailleTamponTexte];
    int32_t np = 0;
    FormeConjuguee(participe, sizeof participe, &np, 0, 0, 0, 0, 0, 44, options);
    // One byte is one character in the engine's 8-bit text.
    int32_t i = 0;
    while (texte[i] != 0 && i < np && texte[i] == participe[i]) ++i;
    return static_cast<int32_t>(std::strlen(texte)) - i;
}

// ---------------------------------------------------------------------------
// Imposers

void Mot_Verbe::AjusteMorpho(uint16_t m, uint16_t t, uint16_t p, uint16_t n)
{
    // The fields are read before the caller stores the new value: the old ambiguity is what tells
    // which other fields must be narrowed with it. A parameter of 0 means that the field is not
    // imposed. Each caller imposes one field.
    const uint16_t M = DonneModesCourants();
    const uint16_t T = DonneTempsCourants();
    const uint16_t P = DonnePersonnesCourantes() & 7;
    const uint16_t N = DonneNombreCourant();
    const bool mM = Contient(M, m);
    const bool tT = Contient(T, t);
    const bool pP = Contient(P, p);
    const bool nN = Contient(N, n);
    if (!mM && !tT && !pP && !nN) return;
    // With a single mood there is no ambiguity of mood to resolve. A reading of both numbers (3)
    // is left alone, as are mixtures with the conditional, the infinitive or the present
    // participle.
    if (M == 16 || M == 32 || M == 64 || N == 3 || M == 1 || M == 2 || M == 4 || M == 8) return;
    if ((M & (kConditionnel | kInfinitif | kParticipePresent)) != 0) return;

    const bool ind = (M & kIndicatif) != 0;
    const bool subj = (M & kSubjonctif) != 0;
    const bool imp = (M & kImperatif) != 0;
    if (ind && subj) {
        const bool t1284 = ATrait(1284);
        const bool t1285 = ATrait(1285);
        if (!imp && N != 1 && !t1284 && !t1285) {
            // Forms like "aimions" are an imperfect indicative or a present subjunctive. Mood and
            // tense go in pairs there, so imposing the one fixes the other: the indicative gives
            // the imperfect, the subjunctive the present, and the reverse.
            if (P == 1 || P == 2) {
                if (!mM) {
                    if (!tT) return;
                    if (t == kImparfait)
                        MetsModesCourants(kIndicatif);
                    else if (t == kPresent)
                        MetsModesCourants(kSubjonctif);
                } else {
                    if (m == kIndicatif)
                        MetsTempsCourants(kImparfait);
                    else if (m == kSubjonctif)
                        MetsTempsCourants(kPresent);
                }
            } else {
                // Third persons like "finissent" can be a present or an imperfect subjunctive. The
                // pairing is thus the opposite of the one above: the imperfect means the
                // subjunctive, and the indicative means the present.
                if ((T & kImparfait) == 0) return;
                if (!mM) {
                    if (!tT) return;
                    if (t == kImparfait) MetsModesCourants(kSubjonctif);
                } else if (m == kIndicatif) {
                    MetsTempsCourants(kPresent);
                }
            }
        } else if (pP) {
            // The second person is compatible with the imperative and decides nothing. The first
            // or third person excludes the imperative, so the mood keeps the indicative and the
            // subjunctive, and the euphonic mark is dropped.
            if (p == 2) return;
            MetsModesCourants(kIndicatif | kSubjonctif);
            MetsEtatBit2(false);
        } else if (!mM) {
            if (!tT) return;
            if (t1285) {
                if (t == kPasseSimple || t == kPresent)
                    MetsModesCourants(kIndicatif);
                else if (t == kImparfait)
                    MetsModesCourants(kSubjonctif);
            } else if (t1284) {
                if (t == kPasseSimple)
                    MetsModesCourants(kIndicatif);
                else if (t == kImparfait)
                    MetsModesCourants(kSubjonctif);
            }
        } else {
            if (t1284) {
                // With trait 1284 the past historic goes with the indicative and the imperfect
                // with the subjunctive. Trait 1285 has the present on the indicative side as well,
                // so there the imperfect is removed from the tenses instead of one tense being
                // chosen.
                if (m == kIndicatif)
                    MetsTempsCourants(kPasseSimple);
                else if (m == kSubjonctif)
                    MetsTempsCourants(kImparfait);
            } else if (t1285) {
                if (m == kIndicatif)
                    MetsTempsCourants(T & static_cast<uint16_t>(~kImparfait));
                else if (m == kSubjonctif)
                    MetsTempsCourants(kImparfait);
            } else {
                if (P == 2) return;
                // For "aime" the persons are 1 | 2 | 4 = 7, the second coming from the imperative.
                // Imposing the indicative or the subjunctive leaves 7 & ~2 = 5; imposing the
                // imperative leaves 2.
                if (m == kIndicatif || m == kSubjonctif)
                    MetsPersonnesCourantes(DonnePersonnesCourantes() & static_cast<uint16_t>(~2u));
                else if (m == kImperatif)
                    MetsPersonnesCourantes(2);
            }
        }
        return;
    }
    if (subj && imp && !ind) {
        if (N == 2) return;
        if (pP && (p == 1 || p == 4 || p == 5)) {
            // These four verbs borrow their imperative from the subjunctive ("aie", "sois",
            // "sache", "veuille"). A first or third person can then be the subjunctive only.
            if (EstLexie(lexie::avoir) || EstLexie(lexie::etre) || EstLexie(lexie::savoir) ||
                EstLexie(lexie::vouloir)) {
                MetsModesCourants(kSubjonctif);
                MetsEtatBit2(false);
            }
        } else if (mM) {
            if (m == kImperatif) {
                MetsPersonnesCourantes(2);
            } else if (m == kSubjonctif) {
                // What the subjunctive keeps depends on the verb. "aie" is its first person alone,
                // so persons 3 become 1. "sois" serves the first and the second, so nothing
                // changes. For the others the second person belongs to the imperative and is
                // removed.
                if (EstLexie(lexie::avoir)) {
                    if (P == 3) MetsPersonnesCourantes(1);
                } else if (!EstLexie(lexie::etre) && P != 2) {
                    MetsPersonnesCourantes(DonnePersonnesCourantes() & static_cast<uint16_t>(~2u));
                }
            }
        }
        return;
    }
    if (imp && ind && !subj && N != 2) {
        if (!pP) {
            if (!mM) return;
            if (m == kImperatif) {
                MetsPersonnesCourantes(2);
                MetsTempsCourants(kPresent);
            } else if (m == kIndicatif && (P & 4) != 0) {
                MetsPersonnesCourantes(4);
            }
        } else if (p == 1 || p == 4) {
            MetsModesCourants(kIndicatif);
            // An indicative first or third person can no longer carry the mark of an imperative
            // followed by a pronoun.
            MetsEtatBit2(false);
        } else if (p == 2 && (P & 4) != 0) {
            // "va" is a third person indicative or a second person imperative, so the second
            // person gives the imperative. "finis" has no third person (P & 4 is 0): its second
            // person fits both moods and stays ambiguous.
            MetsModesCourants(kImperatif);
        }
    }
}

// Works for the participle categories and for one gender at a time; 3, both genders, is ignored.
// The answer is the gender the reading has afterwards, so the caller learns of a refusal by
// comparing.
uint16_t Mot_Verbe::ImposeGenre(uint16_t genre)
{
    if ((genre == 1 || genre == 2) && (EstCategorie(205) || EstCategorie(207) || EstCategorie(208)) &&
        DonneGenre() != genre && EstGenreVariable())
        MetsGenreCourant(genre);
    return DonneGenre();
}

uint16_t Mot_Verbe::ImposeGenreOctet(uint8_t genre)
{
    MetsGenreAccord(genre);
    return DonneGenre();
}

uint16_t Mot_Verbe::ImposeNombre(uint16_t n)
{
    const uint16_t N = DonneNombreCourant();
    if ((n != 1 && n != 2) || N == n) return N;
    if (!EstNombreVariable() && !ADrapeauAnalyse1()) return N;
    const uint16_t M = DonneModesCourants();
    const uint16_t T = DonneTempsCourants();
    const uint16_t P = DonnePersonnesCourantes();
    if ((P & 3) != 0) {
        if (N == 1 && n == 2) {
            // From singular to plural, an ambiguous form must lead to one plural. "finis" is a
            // present or a past historic (1 | 8 = 9); the past historic is removed, so that the
            // plural is "finissons" and not "finîmes". In the same way the indicative is preferred
            // to the subjunctive.
            if ((M & kIndicatif) != 0 && (M & kSubjonctif) != 0 && (T & kPresent) != 0)
                MetsModesCourants(M & static_cast<uint16_t>(~kSubjonctif));
            else if ((T & kPasseSimple) != 0 && (T & kPresent) != 0 && (M & kIndicatif) != 0)
                MetsTempsCourants(T & static_cast<uint16_t>(~kPasseSimple));
        } else if (N == 2 && n == 1 && (M & kIndicatif) != 0 && (M & kSubjonctif) != 0 && (T & kImparfait) != 0 &&
                   (T & kPresent) != 0) {
            // From plural to singular, "aimions" is read as the imperfect indicative, giving
            // "aimais" rather than the present subjunctive "aime".
            MetsModesCourants(M & static_cast<uint16_t>(~kSubjonctif));
            MetsTempsCourants(T & static_cast<uint16_t>(~kPresent));
        }
    }
    AjusteMorpho(0, 0, 0, n);
    MetsNombreCourant(n);
    return n;
}

uint16_t Mot_Verbe::ImposeNombreOctet(uint8_t nombre)
{
    MetsNombreAccord(nombre);
    return DonneNombre();
}

uint16_t Mot_Verbe::ImposeMode(uint16_t m)
{
    const uint16_t ancienM = DonneModesCourants();
    const uint16_t ancienT = DonneTempsCourants();
    if (m == 0 || ancienM == m) return ancienM;
    // AjusteMorpho must see the old moods, so it runs before the mood is stored. It may change the
    // fields itself, which is why the moods are read again just after, while ancienM and ancienT
    // keep the starting state.
    AjusteMorpho(m, 0, 0, 0);
    const uint16_t M = DonneModesCourants();
    if (((M & kImperatif) != 0 && (m & kImperatif) == 0) ||
        ((ancienM & kSubjonctif) != 0 && ancienT == kImparfait && DonnePersonnesCourantes() == 1 &&
         DonneNombreCourant() == 1))
        MetsEtatBit2(false);
    switch (m) {
        case kIndicatif:
            // The mood is stored before ImposeTemps is called. ImposeTemps calls back here for the
            // past historic when the mood is not the indicative; with the mood already set, the
            // two do not loop. An imperfect subjunctive becomes a past historic: "fût" gives
            // "fut".
            MetsModesCourants(kIndicatif);
            if (ancienM == kSubjonctif && ancienT == kImparfait) ImposeTemps(kPasseSimple);
            break;
        case kConditionnel:
            MetsModesCourants(kConditionnel);
            if (ancienT != kPresent) ImposeTemps(kPresent);
            break;
        case kSubjonctif:
            if ((M & kSubjonctif) == 0 && EstLexie(lexie::etre) && EstForme("est"))
                MetsProprieteLexicale(uint64_t{0x10000000000});
            MetsModesCourants(kSubjonctif);
            // A change of mood carries the tense over: the past historic or the imperfect of the
            // indicative become the imperfect subjunctive, the rest the present. A reading that
            // was subjunctive only keeps its tense.
            if ((ancienM & (kIndicatif | kConditionnel | kImperatif)) != 0) {
                if (ancienM == kIndicatif && (ancienT == kPasseSimple || ancienT == kImparfait))
                    ImposeTemps(kImparfait);
                else
                    ImposeTemps(kPresent);
            }
            break;
        default: MetsModesCourants(m); break;
    }
    return DonneModesCourants();
}

uint16_t Mot_Verbe::ImposePersonne(uint16_t p)
{
    const uint16_t ancienP = DonnePersonnesCourantes();
    // Takes one person at a time, as 1, 2 or 4. AdmetPersonne builds the form to see that it
    // exists in the current mood, tense and number; if it does not, the old person stays and is
    // returned.
    if ((p != 1 && p != 2 && p != 4) || ancienP == p || !AdmetPersonne(p)) return ancienP;
    const uint16_t M = DonneModesCourants();
    const uint16_t T = DonneTempsCourants();
    const uint16_t N = DonneNombreCourant();
    if (N == 2 && ancienP == 4 && (p == 1 || p == 2)) {
        // From the third person plural to the first or second, "aiment" could lead to "aimons" or
        // "aimions". Removing the imperfect, and the subjunctive when the indicative is possible,
        // settles on "aimons".
        if ((M & kSubjonctif) != 0 && (T & kPresent) != 0) {
            MetsTempsCourants(T & static_cast<uint16_t>(~kImparfait));
            if ((M & kIndicatif) != 0) MetsModesCourants(M & static_cast<uint16_t>(~kSubjonctif));
        }
    } else if (N == 2 && ancienP == 3 && p == 4) {
        if ((M & kSubjonctif) != 0 && (M & kIndicatif) != 0 && (T & kImparfait) != 0) {
            MetsModesCourants(M & static_cast<uint16_t>(~kSubjonctif));
            MetsTempsCourants(T & static_cast<uint16_t>(~kPresent));
        }
    } else if (N == 1 && ancienP == 4 && (p == 1 || p == 2) && M == kSubjonctif && T == kImparfait) {
        // An imperfect subjunctive in the third person singular goes to the past historic when the
        // person changes: "fût" imposed to the first person gives "fus".
        ImposeMode(kIndicatif);
        ImposeTemps(kPasseSimple);
    }
    AjusteMorpho(0, 0, p, 0);
    MetsPersonnesCourantes(p);
    return p;
}

uint16_t Mot_Verbe::ImposeTemps(uint16_t t)
{
    const uint16_t T = DonneTempsCourants();
    const uint16_t M = DonneModesCourants();
    // The imperfect exists in the indicative and the subjunctive; with neither mood possible the
    // request is refused and the old tense returned.
    if (t == 0 || T == t || (t == kImparfait && (M & (kIndicatif | kSubjonctif)) == 0)) return T;
    AjusteMorpho(0, t, 0, 0);
    if (EstVerbeConjugable()) {
        MetsTempsCourants(t);
        // The future and the past historic exist in the indicative alone, so they bring the mood
        // with them. The tense is stored first: ImposeMode then no longer finds an imperfect and
        // does not change it back.
        if ((t == kFutur || t == kPasseSimple) && DonneModesCourants() != kIndicatif) ImposeMode(kIndicatif);
    }
    return DonneTempsCourants();
}

// ---------------------------------------------------------------------------
// Queries

bool Mot_Verbe::AGenreInitialFixe() const
{
    // The value 3 stands for both genders: an initial gender of 1 or 2 is fixed, and so is 0, for
    // lack of a choice.
    return DonneGenreInitial() != 3;
}

bool Mot_Verbe::AdmetPersonneNombre(uint16_t personne, uint16_t nombre) const
{
    if (personne == 4 && nombre == 1) return true;
    return !ATrait(2670);
}

bool Mot_Verbe::AUnParticipePasse() const
{
    // Tries the four participle codes through FormeLexie rather than FormeConjuguee, which itself
    // asks about invariability and would come back here.
    char forme[kTailleTamponTexte];
    int32_t n = 0;
    for (int code = 44; code <= 47; ++code) {
        FormeLexie(forme, sizeof forme, &n, code, 0);
        if (n > 0) return true;
    }
    return false;
}

bool Mot_Verbe::AParticipeInvariable(bool drapeau) const
{
    return AUnParticipePasse() && ParticipeInvariableSelonTraits(drapeau);
}

// Answers from traits alone and supposes that the verb has a participle; a caller that does not
// know goes through AParticipeInvariable. The order matters, since the first trait that applies
// decides.
bool Mot_Verbe::ParticipeInvariableSelonTraits(bool drapeau) const
{
    if (EstLexie(lexie::pouvoir)) return true;
    if (ATrait(2681)) {
        if (!drapeau) return false;
        const uint16_t v = DonneValeurTrait(2681);
        // 2930 must be excluded by name because it also has bit 16: 2930 = 183 × 16 + 2, and 183
        // is odd. A value such as 18 passes the test and makes the participle invariable.
        return v != 2930 && (v & 16) != 0;
    }
    if (ATrait(2671)) return ATrait(2067);
    if (!ATrait(2665) && !ATrait(2666) && !ATrait(2660)) return !ATrait(1291);
    return false;
}

// Takes a buffer of kTailleTamponTexte bytes. An `indice` of -1 chooses the form by the mood,
// tense, person, gender and number given. Without a buffer no form is built and the length is 0.
char* Mot_Verbe::DonneFormeConjuguee(char* tampon, int32_t* longueur, uint16_t modes, uint16_t temps,
                                     uint16_t personnes, uint16_t genre, uint16_t nombre, int32_t indice,
                                     uint16_t options)
{
    int32_t n = 0;
    if (tampon != nullptr)
        FormeConjuguee(tampon, kTailleTamponTexte, &n, modes, temps, personnes, genre, nombre, indice, options);
    if (longueur != nullptr) *longueur = n;
    return tampon;
}

char* Mot_Verbe::DonneFormeAvecPronoms(char* tampon, int32_t* longueur, uint16_t modes, uint16_t temps,
                                       uint16_t personnes, uint16_t options)
{
    int32_t n = 0;
    if (tampon != nullptr)
        FormeAvecPronoms(tampon, kTailleTamponTexte, &n, nullptr,
                         DonneNoFormeConjuguee(modes, temps, personnes, DonneGenreCourant(), DonneNombreCourant()),
                         options, -1, true, false, nullptr);
    if (longueur != nullptr) *longueur = n;
    return tampon;
}

char* Mot_Verbe::DonneFormeComposee(char* tampon, int32_t* longueur, uint16_t /*modes*/, uint16_t /*temps*/,
                                    uint16_t /*personnes*/, uint16_t /*options*/)
{
    // A compound form needs its auxiliary reading: FormeComposee.
    if (tampon != nullptr) tampon[0] = 0;
    if (longueur != nullptr) *longueur = 0;
    return tampon;
}

char* Mot_Verbe::DonneFormesFlechies(char* tampon, int32_t capacite)
{
    // The distinct forms of the 51 codes, separated by blanks; no form when
    // they do not all fit.
    if (tampon == nullptr || capacite <= 0) return tampon;
    Forme liste(tampon, capacite);
    char forme[kTailleTamponTexte];
    int32_t debuts[kNbCodesFormesVerbe];
    int32_t longueurs[kNbCodesFormesVerbe];
    int nb = 0;
    for (int code = 0; code < kNbCodesFormesVerbe; ++code) {
        int32_t n = 0;
        FormeConjuguee(forme, sizeof forme, &n, 0, 0, 0, 0, 0, code, kFormeAccordParticipe);
        if (n == 0) continue;
        bool vue = false;
        // Lengths are compared before bytes, so "aime" is not mistaken for the start of a listed
        // "aimes". The starts are offsets in the list itself, which avoids keeping a copy of each
        // form.
        for (int i = 0; i < nb && !vue; ++i)
            vue = longueurs[i] == n && std::memcmp(liste.Texte() + debuts[i], forme, static_cast<size_t>(n)) == 0;
        if (vue) continue;
        if (nb > 0) liste.Ajoute(" ");
        debuts[nb] = liste.Longueur();
        longueurs[nb] = n;
        liste.Ajoute(forme, n);
        // On overflow the list has already emptied the buffer, so the caller receives an empty
        // text and not a partial list.
        if (liste.echec) return tampon;
        ++nb;
    }
    return tampon;
}

uint16_t Mot_Verbe::DonneGenre() const
{
    // 0 means that the reading carries no gender, as for conjugated forms: the gender counts in
    // categories 205, 207 and 208 only.
    return PorteGenre() ? DonneGenreCourant() : 0;
}

uint8_t Mot_Verbe::DonneGenreOctet() const
{
    return DonneGenreAccord();
}

uint16_t Mot_Verbe::DonneModes() const
{
    return DonneModesCourants();
}

uint16_t Mot_Verbe::DonneNombre() const
{
    return DonneNombreCourant();
}

uint8_t Mot_Verbe::DonneNombreOctet() const
{
    return DonneNombreAccord();
}

uint16_t Mot_Verbe::DonnePersonnes() const
{
    return DonnePersonnesCourantes();
}

uint16_t Mot_Verbe::DonneTemps() const
{
    return DonneTempsCourants();
}

void Mot_Verbe::MetsMorphoVerbe(uint16_t modes, uint16_t temps, uint16_t personnes, uint16_t genre, uint16_t nombre)
{
    MetsModesCourants(modes);
    MetsTempsCourants(temps);
    MetsPersonnesCourantes(personnes);
    MetsGenreCourant(genre);
    MetsNombreBrut(nombre);
    // The category must follow the mood here: PorteGenre, ImposeGenre and EstNombreVariable look
    // at the category to know a participle.
    if (modes == kParticipePasse) MetsCategorie(205);
}

bool Mot_Verbe::PorteGenre() const
{
    return EstCategorie(205) || EstCategorie(207) || EstCategorie(208);
}

bool Mot_Verbe::PorteNombre() const
{
    return true;
}

bool Mot_Verbe::PortePersonne() const
{
    return true;
}

bool Mot_Verbe::EstMorphoVariable() const
{
    return true;
}

bool Mot_Verbe::EstGenreVariable() const
{
    return true;
}

bool Mot_Verbe::EstPersonneVariable() const
{
    return true;
}

bool Mot_Verbe::EstNombreVariable() const
{
    const uint16_t M = DonneModesCourants();
    if (M == kInfinitif || M == kParticipePresent) return true;
    if (EstCategorie(205) || EstCategorie(207) || EstCategorie(208)) return !AParticipeInvariable(false);
    const uint16_t N = DonneNombreCourant();
    // A reading of both numbers (3) has nothing to vary to. For 1 or 2, 3 - N is the other number:
    // 3 - 1 = 2. An impersonal verb in the third person singular answers false, its plural being
    // refused by AdmetPersonneNombre.
    if (N != 1 && N != 2) return false;
    const uint16_t P = DonnePersonnesCourantes();
    for (uint16_t b : {uint16_t{1}, uint16_t{2}, uint16_t{4}})
        if ((P & b) != 0 && AdmetPersonneNombre(b, static_cast<uint16_t>(3 - N))) return true;
    return false;
}

bool Mot_Verbe::AdmetPersonne(uint16_t personne) const
{
    return PeutSeConjuguer(personne, DonneNombreCourant());
}

bool Mot_Verbe::PeutSeConjuguer(uint16_t personnes, uint16_t nombre) const
{
    char forme[kTailleTamponTexte];
    int32_t n = 0;
    // Decides by building the form in the current mood, tense and gender and looking at its
    // length. FormeConjuguee is not const, hence the cast.
    auto* moi = const_cast<Mot_Verbe*>(this);
    moi->FormeConjuguee(forme, sizeof forme, &n, DonneModesCourants(), DonneTempsCourants(), personnes,
                        DonneGenreCourant(), nombre, -1, 0);
    return n > 0;
}

bool Mot_Verbe::EstVerbeConjugable() const
{
    return true;
}

// Returns how many auxiliaries were found, 0 to 2, counting them even when the caller passes no
// pointer. Both outputs are set to null first, so they can be read after an early return. A verb
// without a participle has no compound tense and gives 0.
int32_t Mot_Verbe::DonneAuxiliaires(Mot** premier, Mot** second)
{
    if (premier != nullptr) *premier = nullptr;
    if (second != nullptr) *second = nullptr;
    char participe[kTailleTamponTexte];
    int32_t n = 0;
    FormeLexie(participe, sizeof participe, &n, 44, 0);
    if (n == 0) return 0;
    bool avecAvoir = true, lesDeux = false;
    ChoisisAuxiliaire(&avecAvoir, &lesDeux, false);
    // A fixed reading that is not the auxiliary asked for (the table's
    // fallback reading) is not given.
    auto auxiliaire = [this](uint16_t code) -> Mot* {
        Mot* mot = CreeMotEternel(code, DonneTasMot(), DonneAnalex());
        return mot != nullptr && mot->EstLexie(code) ? mot : nullptr;
    };
    int32_t nb = 0;
    Mot* p = auxiliaire(avecAvoir ? lexie::avoir : lexie::etre);
    if (p == nullptr) return 0;
    if (premier != nullptr) *premier = p;
    ++nb;
    if (lesDeux) {
        Mot* s = auxiliaire(avecAvoir ? lexie::etre : lexie::avoir);
        if (s != nullptr) {
            if (second != nullptr) *second = s;
            ++nb;
        }
    }
    return nb;
}

// With a buffer of kTailleTamponTexte bytes the text goes there; with null it is built locally and
// copied into the reading's pool, which gives null when there is no pool. A verb without an
// infinitive falls back on its lexeme's canonical form.
char* Mot_Verbe::DonneInfinitif(char* tampon) const
{
    if (tampon == nullptr) {
        char local[kTailleTamponTexte];
        return const_cast<Mot_Verbe*>(this)->CopieDansTasMot(DonneInfinitif(local));
    }
    int32_t n = 0;
    FormeLexie(tampon, kTailleTamponTexte, &n, LexieVerbe::kCodeInfinitif, 0);
    if (n > 0) return tampon;
    tampon[0] = 0;
    return DonneLexieMot() != nullptr ? DonneLexieMot()->DonneFormeCanonique(0, tampon, kTailleTamponTexte) : tampon;
}

// A verb form built in a local buffer, copied into the reading's pool.
char* Mot_Verbe::CopieDansTasMot(const char* texte)
{
    Tas* tas = DonneTasMot();
    return tas != nullptr && texte != nullptr ? tas->CopieChaine(texte, std::strlen(texte)) : nullptr;
}

// The infinitive with its pronouns, so a reflexive verb is named as in "se lever".
// DonneFormeCanonique2 gives the bare infinitive. Both fall back on Mot when nothing could be
// built.
char* Mot_Verbe::DonneFormeCanonique(uint16_t options, char* tampon)
{
    if (tampon == nullptr) {
        char local[kTailleTamponTexte];
        return CopieDansTasMot(DonneFormeCanonique(options, local));
    }
    int32_t n = 0;
    FormeAvecPronoms(tampon, kTailleTamponTexte, &n, nullptr, LexieVerbe::kCodeInfinitif, options, -1, true, false,
                     nullptr);
    return n > 0 ? tampon : Mot::DonneFormeCanonique(0, tampon);
}

char* Mot_Verbe::DonneFormeCanonique2(uint16_t options, char* tampon)
{
    if (tampon == nullptr) {
        char local[kTailleTamponTexte];
        return CopieDansTasMot(DonneFormeCanonique2(options, local));
    }
    int32_t n = 0;
    FormeConjuguee(tampon, kTailleTamponTexte, &n, 0, 0, 0, 0, 0, LexieVerbe::kCodeInfinitif, options);
    return n > 0 ? tampon : Mot::DonneFormeCanonique2(0, tampon);
}

namespace {

bool SeTerminePar(const char* texte, const char* fin)
{
    const size_t n = std::strlen(texte), m = std::strlen(fin);
    // The length test comes first so that the subtraction cannot run before the start of the text.
    // A text equal to the ending matches, so "fuir" counts as well as "enfuir".
    return n >= m && std::memcmp(texte + n - m, fin, m) == 0;
}

}  // namespace

bool Mot_Verbe::AFinaleVerbeParticuliere() const
{
    char infinitif[kTailleTamponTexte];
    if (DonneInfinitif(infinitif) == nullptr) return false;
    for (const char* fin : {"yer", "raire", "soir", "roire", "fuir", "choir", "iller"})
        if (SeTerminePar(infinitif, fin)) return true;
    return false;
}

bool Mot_Verbe::EstVerbeEnAyer() const
{
    char forme[kTailleTamponTexte];
    if (EstLexie(462) || DonneInfinitif(forme) == nullptr) return false;
    // More than 4 bytes requires a stem before the ending: "payer" has 5 and passes, "ayer" alone
    // does not.
    return std::strlen(forme) > 4 && SeTerminePar(forme, "ayer");
}

Mot* Mot_Verbe::Copie(void* bloc, const Mot& source)
{
    // Constructs in place in memory supplied by the caller, so the block must have the size and
    // alignment of a Mot_Verbe. The static_cast makes no check: `source` must be a Mot_Verbe,
    // which holds when the copier is found by the type it is registered under.
    return ::new (bloc) Mot_Verbe(static_cast<const Mot_Verbe&>(source));
}

const bool Mot_Verbe::estEnregistre = Mot::EnregistreCopieur(typeid(Mot_Verbe), &Mot_Verbe::Copie);

bool Mot_Verbe::RegenereForme(Mot* autre, int /*a*/)
{
    // The check of the change must not lose the euphonic mark.
    const bool euphonique = AEtatBit2();
    // VerifieModification sets the flag that EstModifie reads, so it must run first. An unchanged
    // reading keeps its text, and the answer is that of MetsTraitDUnionDevant.
    VerifieModification(autre);
    MetsEtatBit2(euphonique);
    if (!EstModifie()) return MetsTraitDUnionDevant();
    char forme[kTailleTamponTexte];
    int32_t n = 0;
    FormeSelonMorpho(forme, sizeof forme, &n);
    if (euphonique) {
        // "aimé" of "aimé-je": the form before an inverted subject.
        char variante[kTailleTamponTexte];
        int32_t m = 0;
        FormeConjuguee(variante, sizeof variante, &m, DonneModesCourants(), DonneTempsCourants(),
                       DonnePersonnesCourantes(), DonneGenreCourant(), DonneNombreCourant(), -1,
                       static_cast<uint16_t>(DonneVarianteDemandee() | kFormeInversion));
        // The inverted form replaces the plain one only when it exists; otherwise the plain form
        // stands. The copy takes m + 1 bytes to include the terminator.
        if (m > 0) {
            std::memcpy(forme, variante, static_cast<size_t>(m) + 1);
            n = m;
        }
    }
    if (n <= 0) return false;
    PoseFormeRegeneree(forme, n, false);
    return true;
}

// Looks up the masculine singular participle as a word of its own and keeps the reading found only
// if its traits allow it. Null when the verb has no participle, when no analyser is attached, or
// when the word is refused.
Mot* Mot_Verbe::DonneAdjectifParticipe()
{
    char participe[kTailleTamponTexte];
    int32_t n = 0;
    FormeConjuguee(participe, sizeof participe, &n, 0, 0, 0, 0, 0, 44, kFormeAccordParticipe);
    ServicesAnalexLexie* analex = DonneAnalex();
    if (n == 0 || analex == nullptr) return nullptr;
    Mot* adjectif = analex->DonneMot(participe, n, 51, 5);
    if (adjectif == nullptr || adjectif->ATrait(1422)) return nullptr;
    if (!adjectif->ATrait(987) && !adjectif->ATrait1293OuClasseNegative()) return nullptr;
    return adjectif;
}

namespace {

// The trait whose value starts the construction list of a relation; 0 for
// another relation.
uint16_t TraitConstruction(int relation)
{
    switch (relation) {
        case 2: return 2419;
        case 1: return 2420;
        case 8: return 2421;
        case -1: return 2422;
        default: return 0;
    }
}

}  // namespace

// Looks for the other word's lexeme in the list that starts at the trait's value. With `evalue`
// false, being listed is enough. With it true, the entry's conditions must hold on the node,
// except for relation -1 (trait 2422), and then the cooccurrence dictionary must agree.
bool Mot_Verbe::ConstruitAvec(void* donnees, SArbre* noeud, const Mot* autre, int relation, void* /*enregistrement*/,
                              bool evalue) const
{
    const uint16_t trait = TraitConstruction(relation);
    if (autre == nullptr || trait == 0 || !ATrait(trait)) return false;
    const uint16_t debut = DonneValeurTrait(trait);
    if (debut == 0) return false;
    EntreeConstruction entree;
    if (!ChercheConstructionInstallee(debut, static_cast<uint32_t>(autre->DonneNoLexie()), &entree)) return false;
    if (!evalue) return true;
    if (trait != 2422) {
        // The entry's condition list (list 2 when it names none) must hold
        // on the node; without a node they cannot.
        if (noeud == nullptr) return false;
        LstCondCooc conditions;
        conditions.MetsSorte(5);
        conditions.MetsValeur(entree.conditions >= 0 ? static_cast<uint32_t>(entree.conditions) : 2u);
        uint16_t code = 0;
        if (!conditions.Evalue(noeud, nullptr, static_cast<typLien*>(donnees), &code, relation, nullptr)) return false;
    }
    // The verb's cooccurrence dictionary checks the entry's code; without one
    // the listed construction stands.
    CoocDico* cooc = DonneLexieMot() != nullptr ? DonneLexieMot()->DonneCoocDico() : nullptr;
    return cooc == nullptr ||
           cooc->ContientConditionRelation(relation, static_cast<uint16_t>(entree.codeCooccurrence), false);
}

bool Mot_Verbe::PeutConstruireAvec(const Mot* autre, int relation) const
{
    return ConstruitAvec(nullptr, nullptr, autre, relation, nullptr, false);
}

namespace {

// The header trait of the main construction that the pair stands for; 0
// for a pair no tag gives.
uint16_t TraitConstructionPaire(int32_t relation, int32_t code)
{
    switch (relation) {
        case 1: return code == 2616 || code == 2384 ? 2681 : 0;
        case 3: return code == 2539 || code == 2456 ? 2682 : 0;
        case 4: return code == 2537 || code == 2452 ? 2683 : 0;
        default: return 0;
    }
}

}  // namespace

bool Mot_Verbe::VerbeAConstruction(int32_t sorte, int32_t code) const
{
    // The code is narrowed to 16 bits for the dictionary. Without this bound 65537 would be looked
    // up as 1 and could match another construction.
    if (code < 0 || code > 0xFFFF) return false;
    CoocDico* cooc = DonneLexieMot() != nullptr ? DonneLexieMot()->DonneCoocDico() : nullptr;
    if (cooc != nullptr && cooc->ContientConditionRelation(sorte, static_cast<uint16_t>(code), false)) return true;
    const uint16_t trait = TraitConstructionPaire(sorte, code);
    // The header trait is a second source, asked when the dictionary is absent or says no:
    // relation 1 with code 2616 is answered by trait 2681.
    return trait != 0 && ATrait(trait);
}

namespace {

// Layout of the packed morphology: gender in bits 5 and 6, number in 7 and 8, moods in 9 to 15,
// tenses in 16 to 19, persons in 20 to 25. Shifted down by 9, the mood field has the same bits as
// the mood constants: kParticipePasse, 64, is stored as 0x8000.
constexpr uint32_t kChampGenreV = 3u << 5;
constexpr uint32_t kChampNombreV = 3u << 7;
constexpr uint32_t kChampModes = 0x7Fu << 9;
constexpr uint32_t kChampTemps = 0xFu << 16;
constexpr uint32_t kChampPersonnes = 0x3Fu << 20;
constexpr uint32_t kChampsMorphoV = kChampGenreV | kChampNombreV | kChampModes | kChampTemps | kChampPersonnes;

inline bool Inclus(uint32_t courant, uint32_t initial, uint32_t champ)
{
    // True when the current bits are a subset of the initial ones, that is, when the reading was
    // narrowed or left as it was. With initial moods 3, current 1 is included (1 & ~3 = 0), but
    // current 4 is not and counts as a change.
    return (courant & champ & ~(initial & champ)) == 0;
}

}  // namespace

// Sorts three cases. Unchanged fields and mere narrowings go to CalculeModification for the finer
// comparison; a value outside the initial ones marks the reading as modified at once.
void Mot_Verbe::VerifieModification(const Mot* autre)
{
    const uint32_t c = DonneEtatMorphoCourant();
    const uint32_t i = DonneEtatMorphoInitial();
    if (((c ^ i) & kChampsMorphoV) == 0) return CalculeModification(autre);
    if (Inclus(c, i, kChampGenreV) && Inclus(c, i, kChampNombreV)) {
        const uint32_t modesC = (c & kChampModes) >> 9;
        const uint32_t modesI = (i & kChampModes) >> 9;
        // Tense and person are not compared for a reading that was and still is a past participle
        // only: gender and number, already checked, are what its form depends on.
        if (modesC == kParticipePasse && modesI == kParticipePasse) return CalculeModification(autre);
        if (Inclus(c, i, kChampPersonnes) && Inclus(c, i, kChampModes) && Inclus(c, i, kChampTemps) &&
            !TesteChangementA() && !TesteChangementB())
            return CalculeModification(autre);
    }
    MetsModifie(true);
}

bool Mot_Verbe::ATraitsVerbe2671Et1453(bool drapeau) const
{
    if (ATrait(2671) && ATrait(1453)) return true;
    // The second pair of traits counts only when the caller asks with `drapeau`: trait 2066
    // without trait 2065.
    return drapeau && !ATrait(2065) && ATrait(2066);
}

bool Mot_Verbe::DonneInfoMorpho2(uint16_t /*genre*/, uint16_t /*nombre*/, bool* drapeau) const
{
    const bool participe = DonneModesCourants() == kParticipePasse && EstVerbeLexieA();
    if (drapeau != nullptr) *drapeau = participe;
    // Gender and number play no part for a verb; the same answer is returned and written to
    // `drapeau`.
    return participe;
}

bool Mot_Verbe::TesteVerbeF() const
{
    const LexieVerbe* verbe = DonneLexieVerbe();
    return verbe != nullptr && verbe->DonneValeurVerbe() != 0;
}

bool Mot_Verbe::TesteVerbeG() const
{
    const LexieVerbe* verbe = DonneLexieVerbe();
    return verbe != nullptr && verbe->DonneEntierVerbe() != 0;
}

bool Mot_Verbe::EstVerbeLexieA() const
{
    const LexieVerbe* verbe = DonneLexieVerbe();
    return verbe != nullptr && verbe->DonneIndicateurVerbe() != 0;
}

bool Mot_Verbe::AuxiliaireAccepte(uint16_t relation, uint16_t code) const
{
    Lexie* lexie = DonneLexieMot();
    if (lexie == nullptr) return false;
    lexie->PrepareCooccurrences();
    Lexie* auxiliaire = DonneLexieAuxiliaire();
    // The dictionary asked is that of the auxiliary's lexeme, not the verb's own. Without an
    // auxiliary or without its dictionary the answer is false.
    CoocDico* cooc = auxiliaire != nullptr ? auxiliaire->DonneCoocDico() : nullptr;
    return cooc != nullptr && cooc->ContientConditionRelation(relation, code, false);
}

// The participle queries of every reading, answered here where a verb
// reading is known.

namespace {

// The lexical stage's own test that a verb reading's participle agrees. No
// such test is kept on the readings: it does not pass, and the participle
// is never taken as agreeing (the rules that ask stay silent).
bool PasseTestLexicalParticipeAccordable(const Mot_Verbe& /*verbe*/)
{
    return false;
}

}  // namespace

bool Mot::EstParticipeAccordable(bool admis2681) const
{
    const auto* verbe = dynamic_cast<const Mot_Verbe*>(this);
    if (verbe == nullptr || !PasseTestLexicalParticipeAccordable(*verbe)) return false;
    return ParticipeAccordableParSesTraits(admis2681);
}

bool Mot::ParticipeAccordableParSesTraits(bool admis2681) const
{
    if (EstLexie(lexie::pouvoir)) return true;
    if (ATrait(2681)) {
        const uint16_t valeur = DonneValeurTrait(2681);
        // A value that passes does not settle the answer: the tests below still apply.
        // ParticipeInvariableSelonTraits returns at once on the same value, so a change to one of
        // the two methods does not carry over to the other as it stands.
        if (!admis2681 || valeur == 2930 || (valeur & 0x10) == 0) return false;
    }
    if (ATrait(2671)) return ATrait(2067);
    return !ATrait(2665) && !ATrait(2666) && !ATrait(2660) && !ATrait(1291);
}
