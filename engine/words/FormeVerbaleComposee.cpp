/*
 * Builds the conjugated text of a verbal expression in a caller's buffer. ComposeFormeVerbale
 * first obtains the verb, through Conjugue or from the form it was given, then appends the pieces
 * in order to one TexteBorne. An affirmative imperative takes its pronouns after the verb, other
 * forms before it, and both orders go through AjoutePronomsAdverbiaux. The elision of a pronoun
 * before the verb comes last, because it depends on the verb's first sound. A piece that does not
 * fit marks the TexteBorne full, and the result is then emptied rather than cut.
 */
#include "engine/words/FormeVerbaleComposee.h"

#include <cstring>

#include "engine/lexicon/ServicesAnalex.h"
#include "engine/words/ElisionVerbe.h"
#include "engine/words/Mot.h"

// The operations of the word under their names here: Mot::ConjugueForme is
// Mot::DonneFormeConjuguee with the person code as form code.

using namespace forme_verbale;

namespace {

constexpr char kApostrophe = '\xD5';
const char* const kAvantVerbe[6] = {"me", "te", "se", "nous", "vous", "se"};
// The stressed forms used after an imperative that has neither «y» nor «en». The third persons
// have no such form, so their entries are empty.
const char* const kApresImperatif[6] = {"moi", "toi", "", "nous", "vous", ""};

bool AYOuEn(uint32_t drapeaux)
{
    return (drapeaux & (kY | kEn)) != 0;
}

// The verb form of the person code, in `tampon` (Mot::kTailleTamponTexte
// bytes); its length, 0 when the conjugation gives none.
int32_t Conjugue(Mot* mot, int32_t personne, uint16_t selecteur, char* tampon)
{
    tampon[0] = 0;
    if (mot == nullptr) return 0;
    const uint16_t k = mot->DonneCategorie();
    // The 0 returned here makes ComposeFormeVerbale fall back on the form it was given.
    if (k != 151 && k != 205) return 0;
    int32_t n = 0;
    // The selector's bit 0 asks for the imperative in «s» before «y» and
    // «en» («vas-y», «donnes-en»): the conjugation of the lexicon has no such
    // form, so the imperative in «e» or «a» takes its «s» here.
    mot->DonneFormeConjuguee(tampon, &n, 0, 0, 0, 0, 0, personne, static_cast<uint16_t>(selecteur & ~kSelecteurEnS));
    // «donne» (5 bytes) becomes «donnes» (6), and «va» becomes «vas», while a form in «s» such as
    // «finis» stays as it is. The size test keeps room for both the added letter and the final
    // NUL.
    if (n > 0 && (selecteur & kSelecteurEnS) != 0 && personne == 48 && (tampon[n - 1] == 'e' || tampon[n - 1] == 'a') &&
        n + 1 < Mot::kTailleTamponTexte) {
        tampon[n++] = 's';
        tampon[n] = 0;
    }
    return n;
}

}  // namespace

// The plain remainder would give 0 («me») for 42 and for 48, hence the separate ranges. An
// ordinary code such as 7 gives 7 % 6 = 1, «te».
int IndexPersonnePronom(int32_t personne)
{
    if (personne >= 42 && personne <= 45) return 2;
    if (personne == 46 || personne == 47) return 5;
    if (personne == 48) return 1;
    if (personne == 49) return 3;
    if (personne == 50) return 4;
    return personne >= 0 ? personne % 6 : 0;
}

TexteBorne::TexteBorne(char* tampon, int32_t capacite) : monTampon(tampon), maCapacite(capacite)
{
    // Marked full from the start, the text refuses each Ajoute, and its length of 0 keeps Tronque
    // and ElideDernier from touching a null buffer.
    if (monTampon == nullptr || maCapacite <= 0) {
        estPlein = true;
        maCapacite = 0;
        return;
    }
    monTampon[0] = 0;
}

void TexteBorne::Ajoute(const char* texte)
{
    if (texte != nullptr) Ajoute(texte, static_cast<int32_t>(std::strlen(texte)));
}

void TexteBorne::Ajoute(const char* texte, int32_t n)
{
    if (estPlein || texte == nullptr || n <= 0) return;
    // The equality counts as too long because the NUL needs a byte: a capacity of 4 takes 3 bytes
    // of text. Once full, the text also refuses shorter pieces, so no later piece can follow a
    // gap.
    if (maLongueur + n >= maCapacite) {
        estPlein = true;
        return;
    }
    std::memcpy(monTampon + maLongueur, texte, static_cast<std::size_t>(n));
    maLongueur += n;
    monTampon[maLongueur] = 0;
}

void TexteBorne::Tronque(int32_t n)
{
    if (n < 0 || n >= maLongueur) return;
    maLongueur = n;
    monTampon[n] = 0;
}

void TexteBorne::ElideDernier()
{
    // The apostrophe is a single byte in Mac Roman, so it replaces the vowel in place and the
    // length does not change.
    if (maLongueur > 0) monTampon[maLongueur - 1] = kApostrophe;
}

void AjoutePronomObjet(TexteBorne& texte, uint32_t drapeaux, bool apres, bool yEn)
{
    if ((drapeaux & (kLa | kLe)) == 0) return;
    if (yEn) {
        texte.Ajoute("l\xD5");
        return;
    }
    texte.Ajoute((drapeaux & kLa) != 0 ? "la" : "le");
    // Before the verb a space always follows; after it, a hyphen is needed only when a reflexive
    // pronoun comes next, as in «le-toi».
    if (!apres)
        texte.Ajoute(" ");
    else if ((drapeaux & kReflechi) != 0)
        texte.Ajoute("-");
}

void AjoutePronomReflechi(TexteBorne& texte, uint32_t drapeaux, int32_t personne, bool apres)
{
    const int i = IndexPersonnePronom(personne);
    const bool yEn = AYOuEn(drapeaux);
    // Before «y» or «en» the imperative drops the stressed form: «toi» gives way to «te», elided
    // below to «t’», as in «va-t’en». Pronouns that do not end in «e» take a hyphen instead:
    // «allons-nous-en».
    if (apres && !yEn) {
        texte.Ajoute(kApresImperatif[i]);
        return;
    }
    texte.Ajoute(kAvantVerbe[i]);
    if (!yEn) {
        texte.Ajoute(" ");
    } else if (texte.Dernier() == 'e') {
        texte.ElideDernier();
    } else {
        texte.Ajoute(apres ? "-" : " ");
    }
}

void AjoutePronomsAdverbiaux(TexteBorne& texte, uint32_t drapeaux, int32_t personne, bool apres)
{
    const bool yEn = AYOuEn(drapeaux);
    // The two orders differ: object then reflexive after the verb («-le-toi»), reflexive then
    // object before it («te le »).
    if (apres) {
        texte.Ajoute("-");
        AjoutePronomObjet(texte, drapeaux, true, yEn);
        if ((drapeaux & kReflechi) != 0) AjoutePronomReflechi(texte, drapeaux, personne, true);
    } else {
        if ((drapeaux & kReflechi) != 0) AjoutePronomReflechi(texte, drapeaux, personne, false);
        AjoutePronomObjet(texte, drapeaux, false, yEn);
    }
    if ((drapeaux & kY) != 0) texte.Ajoute(apres ? "y" : "y ");
    if ((drapeaux & kEn) != 0) texte.Ajoute(apres ? "en" : "en ");
}

void ComposeFormeVerbale(int32_t personne, uint32_t drapeaux, int32_t noLexie, uint16_t selecteur, Mot* mot,
                         const char* forme, int32_t longueurForme, char* sortie, int32_t capacite, int32_t* longueur,
                         ServicesAnalex* analex)
{
    if (longueur != nullptr) *longueur = 0;
    if (sortie == nullptr || capacite <= 0) return;
    sortie[0] = 0;
    if (drapeaux != 0 && personne >= 44 && personne <= 47) return;
    if (mot == nullptr && analex != nullptr && forme != nullptr && longueurForme > 0)
        mot = analex->DonneMot(forme, longueurForme, noLexie, 1);
    char verbe[Mot::kTailleTamponTexte];
    int32_t n = Conjugue(mot, personne, selecteur, verbe);
    const char* texteVerbe = verbe;
    if (n == 0) {
        texteVerbe = forme;
        n = forme != nullptr && longueurForme > 0 ? longueurForme : 0;
    }
    TexteBorne texte(sortie, capacite);
    // A negated imperative is built like the other forms, with its pronouns before the verb, so
    // «ne» alone decides between the two branches.
    const bool imperatif = (drapeaux & kNe) == 0 && personne >= 48 && personne <= 50;
    if ((drapeaux & kNe) != 0) texte.Ajoute(AYOuEn(drapeaux) ? "n\xD5" : "ne ");
    if (imperatif) {
        // The added «s» is wanted only when «y» or «en» directly follows the verb. With a
        // reflexive pronoun in between, the verb keeps its plain form: «vas-y» but «va-t’en».
        if (personne == 48 && AYOuEn(drapeaux) && (drapeaux & kReflechi) == 0) {
            char enS[Mot::kTailleTamponTexte];
            if (const int32_t m = Conjugue(mot, personne, static_cast<uint16_t>(selecteur | kSelecteurEnS), enS);
                m > 0) {
                // The copy takes the NUL too; both buffers have the same size. If the second
                // conjugation gives nothing, the first verb text stays.
                std::memcpy(verbe, enS, static_cast<std::size_t>(m) + 1);
                texteVerbe = verbe;
                n = m;
            }
        }
        texte.Ajoute(texteVerbe, n);
        if (drapeaux != 0) AjoutePronomsAdverbiaux(texte, drapeaux, personne, true);
    } else {
        if (drapeaux != 0) AjoutePronomsAdverbiaux(texte, drapeaux, personne, false);
        const int32_t l = texte.Longueur();
        // Only the last pronoun can be elided here: «se le » before a vowel changes just its «le».
        // A group ending in «y » or «en » fails the test on the «e» and is left alone.
        if (l > 2 && texte.Texte()[l - 2] == 'e' && texte.Texte()[l - 1] == ' ' && n > 0 &&
            CommenceParVoyelleElidable(mot, texteVerbe)) {
            // «e » becomes the apostrophe: m’, t’, s’, l’, n’ before the verb.
            texte.Tronque(l - 1);
            texte.ElideDernier();
        }
        texte.Ajoute(texteVerbe, n);
        if ((drapeaux & kPas) != 0)
            texte.Ajoute(" pas");
        else if ((drapeaux & kPlus) != 0)
            texte.Ajoute(" plus");
        else if ((drapeaux & kRien) != 0)
            texte.Ajoute(" rien");
    }
    if (texte.EstPlein()) {
        sortie[0] = 0;
        return;
    }
    if (longueur != nullptr) *longueur = texte.Longueur();
}
