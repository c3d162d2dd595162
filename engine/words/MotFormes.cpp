// Word readings: their written forms (set, replaced, regenerated after the
// morphology changed, elided), the detections moved to the neighbouring
// words, the linked reading of a known lexeme, the form codes shared with
// another word and the parts of a number's form.

#include <cstring>
#include <new>

#include "base/bytes/CasseMots.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/ServicesDiagnosticsMot.h"
#include "engine/words/TableMotsEternels.h"
#include "engine/words/typDetection.h"

namespace {

// Bit of the morphology state whose change since the initial state makes a contraction count as
// modified in RegenereForme.
constexpr uint32_t kBitMajuscule = 1u << 3;
constexpr uint64_t kIndicateurListe2 = 0x10000;
constexpr uint64_t kIndicateurSorte18 = 0x20000;
constexpr uint64_t kIndicateurCodesPartages = 0x4000000;
constexpr uint64_t kIndicateurCodesRecus = 0x8000000;
constexpr uint64_t kIndicateurNombreSansParties = 0x10000000;

// A pool copy of `n` bytes of a text (n <= 0: its C length).
char* CopieDansTas(Tas* tas, const char* texte, int32_t n)
{
    // A positive length is taken as given, without looking for an earlier terminator, so the text
    // must really hold that many bytes.
    if (tas == nullptr || texte == nullptr) return nullptr;
    const size_t longueur = n > 0 ? static_cast<size_t>(n) : std::strlen(texte);
    return tas->CopieChaine(texte, longueur);
}

inline bool EstLettreMR(unsigned char c)
{
    const unsigned char k = ClasseCar(static_cast<char>(c));
    return k == 0 || k == 1 || k == 3 || k == 4;
}

}  // namespace

// ---------------------------------------------------------------------------
// Written forms

void Mot::MetsFormes(const char* forme, const char* formeMinuscule, int32_t longueur, int32_t longueurMinuscule)
{
    // Each form is replaced on its own: a null argument leaves the stored one as it was. When no
    // length is given for the lower-case form, the written form's length serves for both, so both
    // texts must then be at least that long.
    Tas* tas = DonneTasMot();
    if (tas == nullptr) return;
    if (forme != nullptr) maFormeEcrite = CopieDansTas(tas, forme, longueur);
    if (formeMinuscule != nullptr)
        maFormeMinuscule = CopieDansTas(tas, formeMinuscule, longueurMinuscule > 0 ? longueurMinuscule : longueur);
}

void Mot::MetsFormesInitiales(const char* forme, const char* formeMinuscule, int32_t longueur,
                              int32_t longueurMinuscule)
{
    // Fills the frozen pair of forms, which MetsFormes leaves alone, so later replacements of the
    // current forms do not disturb it.
    Tas* tas = DonneTasMot();
    if (tas == nullptr) return;
    if (forme != nullptr) maFormeFigee = CopieDansTas(tas, forme, longueur);
    if (formeMinuscule != nullptr)
        maFormeMinusculeFigee = CopieDansTas(tas, formeMinuscule, longueurMinuscule > 0 ? longueurMinuscule : longueur);
}

void Mot::RemplaceForme(const char* forme, int32_t longueur)
{
    if (forme == nullptr) return;
    const auto n = longueur > 0 ? longueur : static_cast<int32_t>(std::strlen(forme));
    // The same text goes in as written and as lower-case form; no folding is done here, so the
    // caller's capitals end up in both.
    MetsFormes(forme, forme, n, n);
    // The entry keeps the new text as its own and as its counted form.
    MetsFormeLexie(forme, n);
    if (maLexie != nullptr) maLexie->MetsForme(forme, n);
}

// Builds the elided form from the canonical one by replacing its end with an apostrophe. One
// letter goes in general, two for the lexemes tested below: "le" gives "l'", "moi" gives "m'". The
// buffer must hold kTailleTamponTexte bytes.
char* Mot::DonneFormeElidee(char* tampon) const
{
    if (tampon == nullptr || maLexie == nullptr) return nullptr;
    int n = 0;
    tampon[0] = 0;
    maLexie->DonneFormeCanonique(0, tampon, kTailleTamponTexte, &n);
    const int retire = EstLexie(lexie::moiClitique) || EstLexie(lexie::toi) ? 2 : 1;
    // A form shorter than the part to remove would put the apostrophe before the start of the
    // buffer; the buffer is emptied and null returned instead.
    if (n < retire || n > kTailleTamponTexte - 1) {
        tampon[0] = 0;
        return nullptr;
    }
    tampon[n - retire] = '\'';
    tampon[n - retire + 1] = 0;
    return tampon;
}

void Mot::AppliqueCasseDepuis(bool copie, int32_t position)
{
    AppliqueCasseSelon(copie, position, AMajusculeInitiale());
}

void Mot::AppliqueCasseDuTexte(bool majusculeInitiale)
{
    AppliqueCasseSelon(false, 0, majusculeInitiale);
}

void Mot::AppliqueCasseSelon(bool copie, int32_t position, bool majusculeInitiale)
{
    // A lexeme that keeps its own case (trait 1131) is written as it is.
    if (ATrait1131()) return;
    // Without an initial capital, only case code 2 still calls for a conversion.
    if (!majusculeInitiale && DonneCasse() != 2) return;
    // With copie set, the work restarts from the lower-case form, so the case applied earlier does
    // not show through. Without it, the current written form is converted as it stands.
    if (copie && maFormeMinuscule != nullptr) {
        char* c = CopieDansTas(DonneTasMot(), maFormeMinuscule, 0);
        if (c != nullptr) maFormeEcrite = c;
    }
    if (maFormeEcrite == nullptr) return;
    uint8_t casse = DonneCasse();
    // Codes 1, 3 and 4 are all converted as 6, and 7 as 0; only the local value changes, and the
    // reading keeps its own code.
    if (casse == 1 || casse == 3 || casse == 4) casse = 6;
    if (casse == 7) casse = 0;
    const auto n = static_cast<int32_t>(std::strlen(maFormeEcrite));
    // A position at or past the end leaves nothing to convert, as with a lone hyphen and position
    // 1.
    if (position < 0 || position >= n) return;
    // Source and destination are the same bytes, so the conversion overwrites the stored text.
    ConvertisCasse(maFormeEcrite + position, maFormeEcrite + position, n - position, casse);
}

void Mot::ReappliqueCasse()
{
    if (maFormeEcrite == nullptr) return;
    // AppliqueCasseSelon converts in place; working on a fresh copy keeps the previous text intact
    // for whoever still points to it.
    char* copie = CopieDansTas(DonneTasMot(), maFormeEcrite, 0);
    if (copie == nullptr) return;
    maFormeEcrite = copie;
    // A leading hyphen is stepped over so that the conversion starts at the first letter: in "-il"
    // it starts at the "i".
    AppliqueCasseDepuis(false, maFormeEcrite[0] == '-' && AEtatBit4() ? 1 : 0);
}

// A regenerated form: the form is copied as both written forms, with a
// hyphen in front for a word that follows a hyphen (state bit 4).
void Mot::PoseFormeRegeneree(const char* forme, int32_t n, bool euphonieApostrophe)
{
    if (forme == nullptr || n <= 0) return;
    // The two extra bytes cover the hyphen: a form of kTailleTamponTexte - 1 bytes, the longest
    // accepted below, still fits with hyphen and terminator.
    char texte[kTailleTamponTexte + 2];
    const bool trait = AEtatBit4();
    int32_t l = 0;
    if (trait) texte[l++] = '-';
    if (n > kTailleTamponTexte - 1) return;
    std::memcpy(texte + l, forme, static_cast<size_t>(n));
    l += n;
    texte[l] = 0;
    // The apostrophe takes the place of the last letter, "le" becoming "l'" and "-le" becoming
    // "-l'".
    if (euphonieApostrophe && l > (trait ? 1 : 0)) texte[l - 1] = '\'';
    // MetsFormes makes two separate pool copies, so the case applied next to the written form does
    // not reach the lower-case one.
    MetsFormes(texte, texte, l, l);
    AppliqueCasseDepuis(false, trait ? 1 : 0);
}

bool Mot::GardeFormeEcrite() const
{
    // A special form (number, date, time, ordinal...) stands on a stand-in
    // lexeme that does not spell it: the form the lexical stage wrote, its
    // correction included ("22 h", "19e"), is the word's form.
    return ADrapeauEtat1();
}

bool Mot::MetsTraitDUnionDevant()
{
    const char* forme = maFormeEcrite;
    // A form that already starts with a hyphen is refused, so repeated calls do not pile hyphens
    // up.
    if (!AEtatBit4() || forme == nullptr || forme[0] == '-' || forme[0] == 0) return false;
    // The text passed is the reading's own form; it is copied to a local buffer before the member
    // is replaced.
    PoseFormeRegeneree(forme, static_cast<int32_t>(std::strlen(forme)), false);
    return true;
}

// Rebuilds the written form after a change. A contraction is handed to ContracteAvec together with
// the other word; a special form gets at most a hyphen; other readings are spelled again from
// their lexeme's canonical form in the variant asked for. False means that no form was
// regenerated.
bool Mot::RegenereForme(Mot* autre, int /*a*/)
{
    VerifieModification(autre);
    if (autre != nullptr && autre != this && AEtatBit0()) {
        // A contraction ("du", "aux") follows its article.
        if ((autre->EstModifie() && autre->AEtatBit1()) || !AEtatInitialBit0() ||
            ((monEtatMorpho ^ monEtatMorphoInitial) & kBitMajuscule) != 0)
            MetsModifie(true);
        if (autre->AEtatBit1() && autre->mesListesDetections[1] != nullptr) {
            struct Report {
                // The callback captures nothing, so the reading and the target list travel through
                // its single argument. The structure lives on the stack, which suffices because
                // the walk ends before it goes out of scope.
                Mot* mot;
                Liste* cible;
            } r{this, ListeDetectionsPourAjout(1)};
            // Adding to the list being walked would lengthen it during the walk.
            if (r.cible != nullptr && r.cible != autre->mesListesDetections[1])
                autre->mesListesDetections[1]->PourChaque(
                    [](void* valeur, void* argument) {
                        auto* d = static_cast<typDetection*>(valeur);
                        auto* rr = static_cast<Report*>(argument);
                        // The pointer itself is added, so both words then refer to the same
                        // detection object; only detections valid for this reading are passed on.
                        if (d != nullptr && rr->mot->DetectionEstValide(d->monType, 1)) rr->cible->AjouteFin(d);
                    },
                    &r);
        }
        return ContracteAvec(autre);
    }
    if (!EstModifie() && !AEtatBit4()) return false;
    if (GardeFormeEcrite()) return MetsTraitDUnionDevant();
    if (maLexie == nullptr) return false;
    char forme[kTailleTamponTexte];
    int n = 0;
    forme[0] = 0;
    maLexie->DonneFormeCanonique(DonneVarianteDemandee(), forme, kTailleTamponTexte, &n);
    if (n <= 0) return false;
    // The final apostrophe needs both the state bit and trait 1228; one alone leaves the canonical
    // ending.
    PoseFormeRegeneree(forme, n, AEtatBit2() && ATrait(1228));
    return true;
}

// ---------------------------------------------------------------------------
// Links and detections

void Mot::TransfereDetections(Mot* precedent, Mot* suivant)
{
    // Detections move rightwards: list 2 of the preceding word comes to this one, into list 2 or
    // list 1 depending on the indicator, and list 3 of this word goes to list 1 of the following
    // one. A null neighbour or the word itself is skipped.
    if (precedent != nullptr && precedent != this && precedent->mesListesDetections[2] != nullptr) {
        Liste* cible = ListeDetectionsPourAjout(AIndicateurs(kIndicateurListe2) ? 2 : 1);
        if (cible != nullptr && cible != precedent->mesListesDetections[2])
            cible->AjouteFin(*precedent->mesListesDetections[2]);
    }
    if (suivant == nullptr || suivant == this) return;
    Liste* cible = suivant->ListeDetectionsPourAjout(1);
    if (cible == nullptr) return;
    if (mesListesDetections[3] != nullptr && mesListesDetections[3] != cible) cible->AjouteFin(*mesListesDetections[3]);
    // From list 1, only detections of type 18 go on to the following word, and only when the
    // indicator asks for it.
    if (AIndicateurs(kIndicateurSorte18) && mesListesDetections[1] != nullptr && mesListesDetections[1] != cible)
        mesListesDetections[1]->PourChaque(
            [](void* valeur, void* argument) {
                auto* d = static_cast<typDetection*>(valeur);
                if (d != nullptr && d->monType == 18) static_cast<Liste*>(argument)->AjouteFin(d);
            },
            cible);
}

Mot* Mot::CreeMotLie(uint16_t lexie, uint16_t categorie)
{
    Tas* tas = DonneTasMot();
    if (tas == nullptr) return nullptr;
    Mot* lie = CreeMotEternel(lexie, tas, DonneAnalex());
    // The table's fallback reading is not the lexeme asked for.
    if (lie == nullptr || !lie->EstLexie(lexie)) return nullptr;
    lie->MetsCategorie(categorie);
    // The link is made from both sides: the new reading is attached here, and it is told of this
    // reading next.
    AttacheA(lie);
    lie->MetsMotAssocie(this);
    return lie;
}

void Mot::MetsCodesFormeAvec(bool drapeau, int mode, Mot* autre)
{
    uint8_t a = 0;
    uint8_t b = 0;
    const ServicesDiagnosticsMot* diagnostics = DonneServicesDiagnosticsMot();
    // When the current detection's correction is not accepted, mode 2 ignores the flag and gives
    // both codes the same value: 0 for choices 3 and 4, otherwise 1.
    if (mode == 2 && diagnostics != nullptr && !diagnostics->AccepteCorrectionDetectionCourante()) {
        const uint8_t choix = diagnostics->DonneChoixCodesForme();
        a = b = choix == 3 || choix == 4 ? 0 : 1;
    } else if (drapeau) {
        // The two codes asked for: without a mode of its own, the flag gives
        // the first code and the mode the second.
        a = 1;
        // Only the two low bits of the mode are kept: mode 2 gives codes 1 and 2, mode 5 gives 1
        // and 1. Without the flag both codes stay 0.
        b = static_cast<uint8_t>(mode & 3);
    }
    MetsCodesForme(a, b);
    if (autre != nullptr && autre != this) {
        // This reading is marked as sharing its codes and the other as receiving them; the bits
        // are set here and not cleared when a later call has no other word.
        MetsIndicateurs(kIndicateurCodesPartages, true);
        autre->MetsIndicateurs(kIndicateurCodesRecus, true);
    }
}

// ---------------------------------------------------------------------------
// Parts of a number's form

int32_t Mot::DonnePartiesNombre(int32_t* parties, int32_t nombreMax) const
{
    // parties[0]: end of the prefix; parties[1]: start of the suffix.
    if (parties == nullptr || nombreMax < 2 || maFormeEcrite == nullptr) return 0;
    if (monCodeCategorie != 71 && monCodeCategorie != 75) return 0;
    if (AIndicateurs(kIndicateurNombreSansParties)) return 0;
    const auto n = static_cast<int32_t>(std::strlen(maFormeEcrite));
    // The suffix is the run of letters at the end, found by walking back from the last byte. "19e"
    // gives 2 as its start; a form without final letters gives its full length, hence an empty
    // suffix.
    int32_t suffixe = n;
    while (suffixe > 0 && EstLettreMR(static_cast<unsigned char>(maFormeEcrite[suffixe - 1]))) --suffixe;
    int32_t prefixe = suffixe;
    if (AIndicateurs(kIndicateurNombreDecimal)) {
        // The search runs from the right, so the last separator wins: "1.234,5" has its prefix end
        // at 5. "3,5kg" gives 1 and 3. Without the decimal indicator, or without a separator, the
        // prefix reaches up to the suffix.
        for (int32_t i = suffixe - 1; i >= 0; --i)
            if (maFormeEcrite[i] == '.' || maFormeEcrite[i] == ',') {
                prefixe = i;
                break;
            }
    }
    parties[0] = prefixe;
    parties[1] = suffixe;
    return 2;
}

const char* Mot::DonnePrefixeNombre() const
{
    int32_t parties[2];
    if (DonnePartiesNombre(parties, 2) != 2) return nullptr;
    // Unlike the forms kept in the pool, this text is allocated on the heap and belongs to the
    // caller, who must release it with delete[]. Null means no parts or no memory.
    char* texte = new (std::nothrow) char[static_cast<size_t>(parties[0]) + 1];
    if (texte == nullptr) return nullptr;
    std::memcpy(texte, maFormeEcrite, static_cast<size_t>(parties[0]));
    texte[parties[0]] = 0;
    return texte;
}

const char* Mot::DonneSuffixeNombre() const
{
    int32_t parties[2];
    if (DonnePartiesNombre(parties, 2) != 2) return nullptr;
    // The copy below takes the terminator along. A number without a suffix gives an allocated
    // empty text, not null, and the caller owns it just the same.
    const size_t n = std::strlen(maFormeEcrite + parties[1]);
    char* texte = new (std::nothrow) char[n + 1];
    if (texte == nullptr) return nullptr;
    std::memcpy(texte, maFormeEcrite + parties[1], n + 1);
    return texte;
}
