// The look-ups of InterfaceAnalex: the engine's readings made records, the
// readings of a form, the record of a lexeme, the typed word.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "dictionaries/DicoDiacro.h"
#include "dictionaries/DicoHistorique.h"
#include "dictionaries/DonneesFamilles.h"
#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/lexicon/EtiquettesCategories.h"
#include "engine/lexicon/PropRech.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TablesLexicales.h"

namespace {

using MotResultat = InterfaceAnalex::MotResultat;

// Marks a record that only shows typed text, with "?" as its labels. RemplisMotResultat refuses to
// look such a record up and gives it number 0.
constexpr std::uint32_t kMasqueTexte = 0x4;
// Set on a reading that is not a sub-locution. DonneFamille reuses it to mark the family entry
// that is the queried word itself.
constexpr std::uint32_t kMasqueLectureSimple = 0x100;
constexpr int kCategorieParticipePasse = 208;
constexpr int kFormeParticipePasse = 44;  // masculine singular
// The cast keeps the comparison and assignment in `char`, whether that type is signed or not; 0xD5
// is the right single quote in Mac Roman.
constexpr char kApostropheTypographique = static_cast<char>(0xD5);

// Copies a text into a field, cut to `maximum` bytes (at most the field's
// size less one) and NUL-terminated; null is empty.
template <std::size_t N>
void Copie(char (&champ)[N], const char* texte, int longueur = -1, int maximum = static_cast<int>(N) - 1)
{
    // A negative `longueur` means the length is measured, never reading past N bytes. A null text
    // leaves n at 0 even when a length is given.
    int n = 0;
    if (texte != nullptr) n = longueur < 0 ? static_cast<int>(strnlen(texte, N)) : longueur;
    // The smallest of the three limits wins, so a caller's `maximum` can shorten the field but not
    // overrun it: 120 bytes with a maximum of 99 give 99 bytes and a NUL.
    n = std::min({n, maximum, static_cast<int>(N) - 1});
    if (n > 0) std::memcpy(champ, texte, static_cast<std::size_t>(n));
    champ[n < 0 ? 0 : n] = '\0';
}

// Swaps one byte for one byte in place, so the text keeps its length and still fits its field. It
// stops at the NUL and leaves the bytes after it alone.
template <std::size_t N>
void ApostrophesTypographiques(char (&champ)[N])
{
    for (char& c : champ) {
        if (c == '\0') break;
        if (c == '\'') c = kApostropheTypographique;
    }
}

// The reading's labels, canonical form and affixes, as every record shows
// them (the canonical form under `options`).
void RemplisEtiquettes(MotResultat& r, Mot* lecture, std::uint16_t options)
{
    // The canonical form may be written in this local buffer, so it is copied into the record
    // before the function returns.
    char tampon[Mot::kTailleTamponTexte];
    tampon[0] = '\0';
    const char* canon = lecture->DonneFormeCanonique(options, tampon);
    Copie(r.fCanon, canon);
    Copie(r.categorieMot, lecture->DonneEtiquetteCategorieLongue(0, 0, 0));
    Copie(r.categorieMotPourTri, lecture->DonneEtiquetteCategorieCourte(0, 0, 0, 0));
    Copie(r.prefixe, lecture->DonnePrefixeNombre());
    Copie(r.suffixe, lecture->DonneSuffixeNombre());
}

// The text in the engine's encoding (Mac Roman), as a string of bytes.
std::string EnMacRoman(const UniChaine& texte)
{
    // The lent pointer is copied into a string at once, so the bytes stay usable whatever later
    // happens to the text. An empty text never gets as far as the conversion.
    return texte.EstVide() ? std::string() : std::string(texte.PreteCString(UniChaine::kCodageMacRoman));
}

// Frees the records but not their readings, which belong to a pool. A null entry is allowed:
// DonnePremierMotResultat leaves one where it took out the record it returns.
void Libere(InterfaceAnalex::ListeMotsResultat& liste)
{
    for (MotResultat* r : liste) delete r;
    liste.clear();
}

}  // namespace

bool InterfaceAnalex::EstLectureDe(const Mot* lecture) const
{
    // Only a reading this instance handed out since its pool was last
    // emptied is looked at: any other pointer may be stale.
    if (lecture == nullptr || !monAnalex || mesLecturesDonnees.count(lecture) == 0) return false;
    // The pointer is followed only once the registry has vouched for it. The cast to the base type
    // makes both sides of the comparison the same kind of pointer.
    return lecture->DonneAnalex() == static_cast<ServicesAnalexLexie*>(monAnalex.get());
}

// Registers a reading under the pool it lives in, a null pool standing for the instance's own. A
// reading that is not registered here fails EstLectureDe, and validation then drops it and
// searches again.
Mot* InterfaceAnalex::NoteLecture(Mot* lecture, const Tas* tas)
{
    if (lecture != nullptr) mesLecturesDonnees[lecture] = tas != nullptr ? tas : monTasAnalex.get();
    return lecture;
}

// Drops the readings registered under one pool. A caller that empties its own pool needs this, or
// EstLectureDe would go on accepting pointers into freed memory.
void InterfaceAnalex::OublieLectures(const Tas* tas)
{
    for (auto i = mesLecturesDonnees.begin(); i != mesLecturesDonnees.end();)
        i = i->second == tas ? mesLecturesDonnees.erase(i) : std::next(i);
}

// Empties the instance's pool and forgets every reading, including those noted under a caller's
// pool. Records that still point to one are not harmed: ValideMotResultat clears the pointer and
// looks the word up again from its text, number and category.
void InterfaceAnalex::VideTasAnalex()
{
    monTasAnalex->Vide();
    mesLecturesDonnees.clear();
}

// Lets two variant values through unchanged (4096 is 0x1000, 64 is 0x40) and turns the others into
// 0, so no other bit reaches the calls that build forms.
std::uint16_t InterfaceAnalex::DonneOptionsFormes(const Mot* lecture)
{
    if (lecture == nullptr) return 0;
    const std::uint16_t v = lecture->DonneVarianteDemandee();
    return v == 4096 ? 0x1000 : v == 64 ? 0x40 : 0;
}

std::uint16_t InterfaceAnalex::DonneOptionsFormes(MotResultat& resultat)
{
    // Validation may replace or clear `leMot`, so it has to come before the pointer is read.
    ValideMotResultat(resultat);
    return DonneOptionsFormes(resultat.leMot);
}

// Overwrites the whole record, `noInsertion` included. The reading is stored without being
// registered, so the caller must either pass it through NoteLecture first, as DonneHomographes
// does, or clear `leMot` afterwards, as AnalyseMot does.
void InterfaceAnalex::Remplis(MotResultat& r, Mot* lecture)
{
    r = MotResultat();
    if (lecture == nullptr) return;
    Copie(r.mot, lecture->DonneForme());
    RemplisEtiquettes(r, lecture, DonneOptionsFormes(lecture));
    r.noMot = lecture->DonneNoLexie();
    r.noCateg = lecture->DonneCategorie();
    r.leMot = lecture;
}

std::int32_t InterfaceAnalex::RemplisMotResultat(MotResultat& r, Tas* tas, int option)
{
    // A reading that is still live settles the matter: only the number is refreshed, and text,
    // labels and category stay as they are.
    if (r.leMot != nullptr && EstLectureDe(r.leMot)) return r.noMot = r.leMot->DonneNoLexie();
    r.leMot = nullptr;
    // A text record or an empty one is not searched; its number falls to 0, which callers read as
    // unknown.
    if ((r.masqueFormat & kMasqueTexte) != 0 || r.mot[0] == '\0') return r.noMot = 0;
    Analex* analex = DonneAnalex();
    Mot* lecture = nullptr;
    if (analex != nullptr) {
        Tas* pool = tas != nullptr ? tas : monTasAnalex.get();
        const int n = static_cast<int>(strnlen(r.mot, sizeof r.mot));
        // The engine gets a copy held in the same pool as the reading, because `r.mot` belongs to
        // the record and may be rewritten below.
        const char* copie = pool->CopieChaine(r.mot, static_cast<std::uint64_t>(n));
        Analex::ArgumentDonneMot argument;
        argument.noLexie = r.noMot;
        argument.categorie = static_cast<std::uint16_t>(r.noCateg);
        lecture = analex->DonneMot(copie, n, 2, &argument, option, pool);
    }
    // On failure the labels and the number are cleared, while the text and the category asked for
    // stay in the record.
    if (lecture == nullptr) {
        r.fCanon[0] = r.categorieMot[0] = r.categorieMotPourTri[0] = '\0';
        return r.noMot = 0;
    }
    r.leMot = NoteLecture(lecture, tas);
    // A category asked for by the caller is imposed on the reading before the options and labels
    // are taken from it, so that they describe that category. 0 leaves the reading's own.
    if (r.noCateg != 0) lecture->MetsCategorie(static_cast<std::uint16_t>(r.noCateg));
    const std::uint16_t options = DonneOptionsFormes(lecture);
    // For this category the record shows the masculine singular participle instead of the text it
    // was looked up with. If the engine builds no form, n stays 0 and the text is kept.
    if (r.noCateg == kCategorieParticipePasse) {
        char tampon[Mot::kTailleTamponTexte];
        std::int32_t n = 0;
        lecture->DonneFormeConjuguee(tampon, &n, 0, 0, 0, 0, 0, kFormeParticipePasse, options);
        if (n > 0) Copie(r.mot, tampon, n);
    }
    RemplisEtiquettes(r, lecture, options);
    // The number returned is that of the reading found, which replaces the one the record came
    // with.
    return r.noMot = lecture->DonneNoLexie();
}

std::int32_t InterfaceAnalex::ValideMotResultat(MotResultat& r, Tas* tas, int option)
{
    // Called before EstLectureDe, which rejects every reading as long as `monAnalex` is empty.
    DonneAnalex();
    // A stale reading, or one whose number is 0, is dropped so that RemplisMotResultat makes a new
    // search instead of returning early.
    if (r.leMot != nullptr && (!EstLectureDe(r.leMot) || r.leMot->DonneNoLexie() == 0)) r.leMot = nullptr;
    return RemplisMotResultat(r, tas, option);
}

Liste* InterfaceAnalex::AnalyseFormeSimple(const char* texte, int longueur, Tas* tas, bool orthographe)
{
    Analex* analex = DonneAnalex();
    // Null stands for no analysis at all; ConvertisLectures treats it like an empty list.
    if (analex == nullptr || texte == nullptr || longueur <= 0) return nullptr;
    Tas* pool = tas != nullptr ? tas : monTasAnalex.get();
    const char* copie = pool->CopieChaine(texte, static_cast<std::uint64_t>(longueur));
    return analex->AnalyseForme(copie, longueur, false, orthographe, true, true, false, true, 6, pool, nullptr, 0);
}

Liste* InterfaceAnalex::AnalyseFormeAvecLocutions(const char*, int, Tas*, bool)
{
    // The compiled lexicon holds no multi-word entry: no locution reading.
    return nullptr;
}

void InterfaceAnalex::ConvertisLectures(Liste** lectures, ListeMotsResultat& sortie, const char* source, int* sautes,
                                        int* premierConjugable, bool normaliseApostrophes)
{
    // Both results are positions counted from the first record added here, not from the start of
    // `sortie`, which may already hold records.
    int nbSautes = 0;
    int conjugable = 0;
    std::vector<Mot*> retenues;
    if (lectures != nullptr && *lectures != nullptr)
        for (Cellule* c = (*lectures)->Debut; c != nullptr; c = c->suivant)
            if (auto* m = static_cast<Mot*>(c->donnee); m != nullptr && m->EstRetenu()) retenues.push_back(m);
    const std::size_t debut = sortie.size();
    // No reading marker in the compiled lexicon: the text itself comes first
    // when the lexicon has no reading of it or its first reading is a
    // sub-locution (counted then among the skipped records).
    const bool texteDevant = retenues.empty() || retenues.front()->EstSousLocution();
    if (source != nullptr && texteDevant) {
        auto* r = new MotResultat;
        const int n = static_cast<int>(std::strlen(source));
        // A text of up to 100 bytes is kept whole, field size permitting, but one of 101 or more
        // is cut to 99.
        Copie(r->mot, source, n, n >= 101 ? 99 : 100);
        ApostrophesTypographiques(r->mot);
        Copie(r->fCanon, r->mot);
        Copie(r->categorieMot, "?");
        Copie(r->categorieMotPourTri, "?");
        r->masqueFormat = kMasqueTexte;
        sortie.push_back(r);
        // With the text record in front, the first reading sits at position 1, so both results
        // start from there. When there is no reading at all they stay 0 and point to the text
        // record.
        if (!retenues.empty()) nbSautes = conjugable = 1;
    }
    // The first reading's options serve for all of them, so the canonical forms in one list follow
    // the same variant.
    const std::uint16_t options = retenues.empty() ? 0 : DonneOptionsFormes(retenues.front());
    bool conjugableVu = false;
    for (std::size_t i = 0; i < retenues.size(); ++i) {
        Mot* m = retenues[i];
        auto* r = new MotResultat;
        Copie(r->mot, m->DonneForme());
        RemplisEtiquettes(*r, m, options);
        if (normaliseApostrophes) {
            ApostrophesTypographiques(r->mot);
            ApostrophesTypographiques(r->fCanon);
        }
        r->masqueFormat = m->EstSousLocution() ? 0 : kMasqueLectureSimple;
        // The rank among the readings, not counting the text record in front.
        r->noInsertion = static_cast<std::int32_t>(i);
        r->noMot = m->DonneNoLexie();
        r->noCateg = m->DonneCategorie();
        r->leMot = NoteLecture(m);
        // A verb reading is the one the conjugation tables take.
        if (!conjugableVu && m->EstVerbe()) {
            // Adds the reading's rank to the starting position. If a text record comes first and
            // the second reading is the first verb, this gives 1 + 1 = 2, its place in the list.
            // Without a verb the starting value stays.
            conjugable += static_cast<int>(i);
            conjugableVu = true;
        }
        sortie.push_back(r);
    }
    // A lone reading that is not a sub-locution leaves nothing to skip or choose, which both
    // results report as -1. DonnePremierMotResultat takes a negative value as position 0.
    if (retenues.size() == 1 && sortie.size() > debut && sortie[debut]->masqueFormat == kMasqueLectureSimple)
        nbSautes = conjugable = -1;
    if (sautes != nullptr) *sautes = nbSautes;
    if (premierConjugable != nullptr) *premierConjugable = conjugable;
}

void InterfaceAnalex::DonneFormes(const UniChaine& texte, ListeMotsResultat& sortie, int* sautes,
                                  int* premierConjugable, bool complete, bool avecLocutions, bool normaliseApostrophes,
                                  bool orthographe)
{
    const std::string octets = EnMacRoman(texte);
    // Every reading given out earlier is lost here, so the records of a previous call must be
    // validated before their `leMot` is used again.
    VideTasAnalex();
    const int n = static_cast<int>(octets.size());
    Liste* lectures = avecLocutions ? AnalyseFormeAvecLocutions(octets.c_str(), n, monTasAnalex.get(), true)
                                    : AnalyseFormeSimple(octets.c_str(), n, monTasAnalex.get(), orthographe);
    // Only the records added by this call are validated below; those the caller already had in
    // `sortie` are left as they are.
    const std::size_t debut = sortie.size();
    ConvertisLectures(&lectures, sortie, octets.c_str(), sautes, premierConjugable, normaliseApostrophes);
    if (complete)
        for (std::size_t i = debut; i < sortie.size(); ++i) ValideMotResultat(*sortie[i]);
}

void InterfaceAnalex::DonneFormesCompletes(const UniChaine& texte, ListeMotsResultat& sortie, bool complete)
{
    const std::string octets = EnMacRoman(texte);
    VideTasAnalex();
    Liste* lectures = AnalyseFormeSimple(octets.c_str(), static_cast<int>(octets.size()), monTasAnalex.get(), false);
    const std::size_t debut = sortie.size();
    // With a null source no text record is made, so a form the lexicon does not know adds nothing
    // to `sortie`.
    ConvertisLectures(&lectures, sortie, nullptr, nullptr, nullptr, false);
    if (complete)
        for (std::size_t i = debut; i < sortie.size(); ++i) ValideMotResultat(*sortie[i]);
}

InterfaceAnalex::ListeMotsResultat InterfaceAnalex::DonneListeFormes(const UniChaine& texte, int* sautes,
                                                                     int* premierConjugable, bool complete,
                                                                     bool avecLocutions)
{
    // The list holds plain pointers, so the caller has to delete the records.
    ListeMotsResultat sortie;
    DonneFormes(texte, sortie, sautes, premierConjugable, complete, avecLocutions, false, false);
    return sortie;
}

InterfaceAnalex::MotResultat* InterfaceAnalex::DonnePremierMotResultat(const UniChaine& texte, bool unMot)
{
    // Null comes back for an empty text, or for several words whose readings start with a
    // sub-locution. A single unknown word instead gives its "?" text record.
    if (texte.EstVide()) return nullptr;
    ListeMotsResultat liste;
    int sautes = 0;
    // The exact readings only: the engine's recovery analysis would add
    // correction readings that, without a reading marker in the compiled
    // lexicon, could not be told from the typed word's own.
    DonneFormes(texte, liste, &sautes, nullptr, false, false, false, false);
    MotResultat* choisi = nullptr;
    // A text of several words unknown as a whole is not replaced by one of
    // its words.
    const bool plusieursMots = texte.Vue().find(u' ') != std::u16string_view::npos;
    if (!liste.empty() && !(plusieursMots && sautes > 0)) {
        // `sautes` leads past the text record when there is one; -1 or a position outside the list
        // falls back to the first record. With `unMot` the search below moves on from there, and
        // stays put if it finds no full word.
        std::size_t i =
            sautes >= 0 && static_cast<std::size_t>(sautes) < liste.size() ? static_cast<std::size_t>(sautes) : 0;
        // A word of its own rather than a sub-locution before it («grâce»
        // the noun, not the start of «grâce à»).
        for (std::size_t j = i; unMot && j < liste.size(); ++j)
            if (liste[j]->leMot != nullptr && !liste[j]->leMot->EstSousLocution()) {
                i = j;
                break;
            }
        // The chosen record passes to the caller. Its slot is set to null so that Libere deletes
        // only the others.
        choisi = liste[i];
        liste[i] = nullptr;
    }
    Libere(liste);
    return choisi;
}

void InterfaceAnalex::NormaliseMotTape(UniChaine& texte)
{
    texte.NettoieBlancs();
    texte.ConsolideBlancs();
    // Through the engine's encoding and back: a character it cannot hold
    // comes back as the control character 7.
    if (!texte.EstVide()) {
        const std::string octets = EnMacRoman(texte);
        texte.Mets(octets.c_str(), UniChaine::kCodageMacRoman, static_cast<int>(octets.size()));
    }
    if (texte.Longueur() == 1 && texte[0] == 7) texte.Vide();
    // Keeps the text under 100 characters by cutting at the last space within reach. With 120
    // characters and that space at index 95, the last 25 go and 95 remain. If there is no space
    // from 99 down to 1, the whole text is dropped rather than a word split.
    if (texte.Longueur() >= 100) {
        int espace = -1;
        for (int i = 99; i >= 1 && espace < 0; --i)
            if (texte[static_cast<unsigned>(i)] == u' ') espace = i;
        if (espace < 1)
            texte.Vide();
        else
            texte.EnleveFin(static_cast<unsigned>(texte.Longueur() - espace));
    }
}

InterfaceAnalex::MotResultat* InterfaceAnalex::ChercheMotResultat(UniChaine& texte, bool retrait)
{
    // The caller's text is changed, and with `retrait` it ends up as the part that was matched, or
    // empty if nothing was.
    texte.ConvertisCarsTypographiques(UniChaine::kCodageMacRoman);
    NormaliseMotTape(texte);
    MotResultat* r = DonnePremierMotResultat(texte, retrait);
    if (retrait) {
        while (!texte.EstVide()) {
            // A sub-locution is no word of its own: its leading word goes.
            if (r != nullptr && r->leMot != nullptr && !r->leMot->EstSousLocution()) {
                ValideMotResultat(*r);
                return r;
            }
            // The rejected record is freed before the next search. For "xyz chat", if only the
            // second word is known, the first pass removes "xyz " and the next one looks up
            // "chat".
            delete r;
            r = nullptr;
            // The leading word and the separators after it go.
            int i = 0;
            // The two scans together move at least one character: the first passes over a word,
            // and if the text starts with a separator the second takes it. So the text gets
            // shorter on each pass and the loop ends.
            const int n = texte.Longueur();
            while (i < n && !texte.AUnSeparateurDeMot(i)) ++i;
            while (i < n && texte.AUnSeparateurDeMot(i)) ++i;
            texte.EnleveDebut(static_cast<unsigned>(i));
            texte.NettoieBlancs();
            r = DonnePremierMotResultat(texte, true);
        }
    }
    // The result is never null: an empty record stands for nothing found. The caller deletes it in
    // either case.
    if (r == nullptr) return new MotResultat;
    ValideMotResultat(*r);
    return r;
}

InterfaceAnalex::MotResultat* InterfaceAnalex::AnalyseMot(const UniChaine& texte, MotResultat& reference)
{
    // The reference's reading is handed to the engine below, so it must be live. For the same
    // reason the pool is not emptied in this method.
    ValideMotResultat(reference);
    Analex* analex = DonneAnalex();
    if (analex == nullptr || reference.leMot == nullptr) return nullptr;
    const std::string octets = EnMacRoman(texte);
    if (octets.empty()) return nullptr;
    const char* copie = monTasAnalex->CopieChaine(octets.data(), octets.size());
    Analex::ArgumentDonneMot argument;
    argument.mot = reference.leMot;
    Mot* lecture = analex->DonneMot(copie, static_cast<int>(octets.size()), 6, &argument, 5, monTasAnalex.get());
    if (lecture == nullptr) return nullptr;
    auto* r = new MotResultat;
    Remplis(*r, lecture);
    // This reading was not registered, so the record keeps its text, labels and number but not the
    // pointer. A later validation searches for it again.
    r->leMot = nullptr;
    return r;
}

InterfaceAnalex::MotResultat* InterfaceAnalex::CreeMotResultatTexteSelon(std::int32_t noMot, const char* texte,
                                                                         int longueur, Tas* tas, int option)
{
    auto* r = new MotResultat;
    r->noMot = noMot;
    Copie(r->mot, texte, longueur, 100);
    RemplisMotResultat(*r, tas, option);
    // The category is taken from the reading found. Without one, the record is still returned,
    // with its text and number 0.
    if (r->leMot != nullptr) r->noCateg = r->leMot->DonneCategorie();
    return r;
}

InterfaceAnalex::MotResultat* InterfaceAnalex::CreeMotResultatTexte(std::int32_t noMot, const UniChaine& texte,
                                                                    Tas* tas)
{
    const std::string octets = EnMacRoman(texte);
    return CreeMotResultatTexteSelon(noMot, octets.c_str(), static_cast<int>(octets.size()), tas, 4);
}

void InterfaceAnalex::CompleteMotResultat(MotResultat& r)
{
    ValideMotResultat(r);
    // Only a record that validation could not identify gets the second attempt, which goes by text
    // alone; a text record is left as it is.
    if (r.noMot != 0 || (r.masqueFormat & kMasqueTexte) != 0) return;
    const UniChaine texte(r.mot, UniChaine::kCodageMacRoman, static_cast<int>(strnlen(r.mot, sizeof r.mot)));
    if (MotResultat* premier = DonnePremierMotResultat(texte); premier != nullptr) {
        // The first reading's record, whole: its canonical form and labels
        // come with the reading.
        if (premier->leMot != nullptr) {
            // The rank describes the record's place in its list, not the word, so it survives the
            // overwrite.
            const std::int32_t rang = r.noInsertion;
            r = *premier;
            r.noInsertion = rang;
            ValideMotResultat(r);
        }
        // The copy shares the reading with `premier`, but the reading belongs to the pool, so
        // deleting this record does not affect it.
        delete premier;
    }
}

InterfaceAnalex::MotResultat* InterfaceAnalex::CreeMotResultat(std::int32_t noMot, int categorie, Tas* tas, int option)
{
    Analex* analex = DonneAnalex();
    auto* r = new MotResultat;
    r->noMot = noMot;
    r->noCateg = categorie;
    // Starting from a number alone, the text comes from the lexicon and is then looked up together
    // with that number. A number of 0 or less leaves the text empty, and the search then ends at
    // once with 0.
    if (analex != nullptr && noMot > 0) {
        int n = 0;
        const char* texte = analex->DonneDefinition(noMot, &n);
        Copie(r->mot, texte, n);
    }
    RemplisMotResultat(*r, tas, option);
    // 0 asks for whatever category the reading has; another value has already been imposed on the
    // reading during the search.
    if (categorie == 0 && r->leMot != nullptr) r->noCateg = r->leMot->DonneCategorie();
    return r;
}

InterfaceAnalex::MotResultat* InterfaceAnalex::CreeMotResultatCategorie(std::int32_t noMot, const UniChaine& texte,
                                                                        int categorie, Tas* tas)
{
    auto* r = new MotResultat;
    r->noMot = noMot;
    r->noCateg = categorie;
    const std::string octets = EnMacRoman(texte);
    Copie(r->mot, octets.c_str(), static_cast<int>(octets.size()));
    RemplisMotResultat(*r, tas, 4);
    if (categorie == 0 && r->leMot != nullptr) r->noCateg = r->leMot->DonneCategorie();
    return r;
}

InterfaceAnalex::MotResultat* InterfaceAnalex::CreeMotResultatExact(const UniChaine& texte, int categorie,
                                                                    std::int32_t noMot, bool* autre)
{
    Analex* analex = DonneAnalex();
    const std::string octets = EnMacRoman(texte);
    // Unlike the other CreeMotResultat methods, this one returns null when no reading fits, not a
    // record without one.
    if (analex == nullptr || octets.empty()) return nullptr;
    const int n = static_cast<int>(octets.size());
    const char* copie = monTasAnalex->CopieChaine(octets.data(), octets.size());
    Analex::ArgumentDonneMot argument;
    // -1 means that the caller names no lexeme, and the engine is asked with 0.
    argument.noLexie = noMot == -1 ? 0 : noMot;
    argument.categorie = static_cast<std::uint16_t>(categorie);
    Mot* lecture = analex->DonneMot(copie, n, 4, &argument, 10, monTasAnalex.get());
    if (lecture == nullptr) return nullptr;
    // `*autre` is written only when no lexeme was named and a first reading was found. In the
    // other cases it keeps its value, so the caller must set it beforehand.
    if (noMot == -1 && autre != nullptr) {
        Analex::ArgumentDonneMot second = argument;
        second.noLexie = 1;
        *autre = analex->DonneMot(copie, n, 4, &second, 10, monTasAnalex.get()) != nullptr;
    }
    auto* r = new MotResultat;
    Copie(r->mot, octets.c_str(), n);
    r->noCateg = categorie;
    // The category is imposed before the options and labels are read from the reading, as in
    // RemplisMotResultat.
    if (categorie != 0) lecture->MetsCategorie(static_cast<std::uint16_t>(categorie));
    RemplisEtiquettes(*r, lecture, DonneOptionsFormes(lecture));
    r->leMot = NoteLecture(lecture);
    r->noMot = lecture->DonneNoLexie();
    return r;
}

InterfaceAnalex::MotResultat* InterfaceAnalex::CreeMotResultatEtiquette(const UniChaine& texte, int categorie)
{
    // No search is made: the record pairs the text with the label of a category number, and no
    // reading is attached.
    auto* r = new MotResultat;
    const std::string octets = EnMacRoman(texte);
    Copie(r->mot, octets.c_str(), static_cast<int>(octets.size()), 100);
    r->noCateg = categorie;
    Copie(r->categorieMot, ::DonneEtiquetteCategorie(categorie, 1));
    return r;
}

int InterfaceAnalex::CalculeFrequence(MotResultat& r)
{
    // 0 means not yet known, so a stored value, -1 included, is returned without validating the
    // record.
    if (r.freq != 0) return r.freq;
    ValideMotResultat(r);
    // The lexeme's class; a reading of the personal dictionary counts -1.
    return r.leMot == nullptr ? -1 : r.leMot->DonneClasseLexie(false);
}

int InterfaceAnalex::DonneFrequence(MotResultat& r)
{
    if (r.freq == 0) r.freq = CalculeFrequence(r);
    return r.freq;
}

DicoHistorique& InterfaceAnalex::DonneDicoHistorique()
{
    return DicoHistorique::DonneInstance();
}

DicoDiacro& InterfaceAnalex::DonneDicoDiacro()
{
    return DicoDiacro::DonneInstance();
}

IndexAnalogies* InterfaceAnalex::DonneIndexAnalogies()
{
    // The leading `::` picks the global function; without it the method would call itself.
    return ::DonneIndexAnalogies();
}

void InterfaceAnalex::DonneHomographes(MotResultat& resultat, ListeMotsResultat& sortie)
{
    ValideMotResultat(resultat);
    Analex* analex = DonneAnalex();
    if (analex == nullptr || resultat.leMot == nullptr) return;
    // The list lives in the pool that also holds the reading of `resultat`, which is why the pool
    // is not emptied before the search.
    Liste homographes(monTasAnalex.get());
    analex->DonneHomographes(resultat.leMot, monTasAnalex.get(), &homographes);
    for (Cellule* c = homographes.Debut; c != nullptr; c = c->suivant) {
        auto* m = static_cast<Mot*>(c->donnee);
        if (m == nullptr || !m->EstRetenu()) continue;
        auto* r = new MotResultat;
        // Registered before the record is filled, so the pointer that Remplis stores passes
        // EstLectureDe later.
        Remplis(*r, NoteLecture(m));
        sortie.push_back(r);
    }
}

namespace {

// The lexeme number an item of the trait-45 list names for that form:
// six digits, then the form; 0 when no item does.
std::int32_t LexieDuTrait45(Mot* lecture, const char* forme)
{
    // The trait's value is a run of items separated by the byte 0x0B. For the form "chat", the
    // item "001234chat" is 6 + 4 = 10 bytes long and gives 1234.
    const char* valeur = lecture->ATrait(45) ? lecture->DonneValeurTraitTexte(45) : nullptr;
    if (valeur == nullptr || forme == nullptr) return 0;
    const std::size_t longueurForme = std::strlen(forme);
    for (const char* item = valeur; *item != 0;) {
        const char* fin = std::strchr(item, 0x0B);
        const std::size_t n = fin != nullptr ? static_cast<std::size_t>(fin - item) : std::strlen(item);
        // The length must match exactly, so "001234chats" is not taken for "chat", and the first
        // six bytes must all be digits before they are read as a number.
        if (n == 6 + longueurForme && std::all_of(item, item + 6, [](char c) { return c >= '0' && c <= '9'; }) &&
            std::memcmp(item + 6, forme, longueurForme) == 0)
            return static_cast<std::int32_t>(std::strtol(std::string(item, 6).c_str(), nullptr, 10));
        item += n;
        if (*item == 0x0B) ++item;
    }
    return 0;
}

// A verb and its participle count as the same category, in either order, so a query made on one
// still finds the other in the family.
bool MemeCategorieFamille(int a, int b)
{
    constexpr int kVerbe = 151;
    constexpr int kParticipe = 205;
    return a == b || (a == kVerbe && b == kParticipe) || (a == kParticipe && b == kVerbe);
}

}  // namespace

int InterfaceAnalex::DonneFamille(MotResultat& resultat, int sorte, bool groupes,
                                  std::vector<ListeMotsResultat>& sortie, int* nb)
{
    static constexpr std::uint8_t kListes[] = {0xA0, 0x30, 0x70};
    // With an unknown `sorte` nothing is computed: the count the caller already holds is returned
    // unchanged.
    if (sorte < 0 || sorte > 2) return nb != nullptr ? *nb : 0;
    if (nb != nullptr) *nb = 0;
    Analex* analex = DonneAnalex();
    if (analex == nullptr) return 0;
    // The pool is emptied before the record is validated. The other way round, the reading just
    // found would be destroyed before the engine used it.
    VideTasAnalex();
    ValideMotResultat(resultat);
    Mot* lecture = resultat.leMot;
    if (lecture == nullptr) return 0;
    int nombre = 0;
    Tas* tas = monTasAnalex.get();
    Liste* listes = analex->DonneListeDefinitions(lecture, kListes[sorte], groupes, tas, nombre, false, 0, false);
    if (nombre < 0) nombre = 0;
    if (nb != nullptr) *nb = nombre;
    // Without `groupes` only the count is wanted, and `sortie` is left untouched.
    if (!groupes || nombre == 0 || listes == nullptr) return nombre;
    std::int32_t rang = 0;
    for (Cellule* g = listes->Debut; g != nullptr; g = g->suivant) {
        auto* groupe = static_cast<Liste*>(g->donnee);
        if (groupe == nullptr) continue;
        ListeMotsResultat enregistrements;
        for (Cellule* c = groupe->Debut; c != nullptr; c = c->suivant) {
            auto* renvoi = static_cast<PropRech*>(c->donnee);
            if (renvoi == nullptr) continue;
            auto* r = new MotResultat;
            // The entry's own number is the default; it gives way when trait 45 of the reading
            // names another lexeme for the same canonical form.
            r->noMot = renvoi->DonneNoEntree();
            if (Mot* m = renvoi->DonneMot(analex, tas); m != nullptr) {
                RemplisEtiquettes(*r, m, DonneOptionsFormes(m));
                r->noCateg = m->DonneCategorie();
                if (const std::int32_t lie = LexieDuTrait45(m, r->fCanon); lie != 0) r->noMot = lie;
            } else {
                // An entry that yields no reading is shown by its headword, and its one label
                // serves both for display and for sorting.
                Copie(r->fCanon, renvoi->DonneVedette());
                Copie(r->categorieMotPourTri, renvoi->DonneEtiquette(tas));
                Copie(r->categorieMot, r->categorieMotPourTri);
            }
            // Comes after the trait-45 look-up, which compares the form byte for byte, and before
            // the copy into `mot`, so that both fields show the same apostrophes.
            ApostrophesTypographiques(r->fCanon);
            Copie(r->mot, r->fCanon);
            r->masqueFormat = 0;
            // The rank runs on from one group to the next, so it is unique over the whole result.
            r->noInsertion = rang++;
            r->leMot = nullptr;
            // For `sorte` 0, the entry with the same number and a matching category is the queried
            // word itself, and the flag lets it be told apart from its relatives.
            if (sorte == 0 && r->noMot == resultat.noMot && MemeCategorieFamille(r->noCateg, resultat.noCateg))
                r->masqueFormat = kMasqueLectureSimple;
            enregistrements.push_back(r);
        }
        sortie.push_back(std::move(enregistrements));
    }
    return nombre;
}

void InterfaceAnalex::DonneFamilleTexte(UniChaine& sortie, const UniChaine& texte, int sorte, int maximum)
{
    // Cleared first, so an unknown word, or one without a family, gives an empty text.
    sortie = UniChaine();
    std::unique_ptr<MotResultat> premier(DonnePremierMotResultat(texte));
    if (premier == nullptr) return;
    std::vector<ListeMotsResultat> groupes;
    DonneFamille(*premier, sorte, true, groupes, nullptr);
    int n = 0;
    bool coupe = false;
    for (ListeMotsResultat& groupe : groupes)
        for (MotResultat* r : groupe) {
            if (n > maximum) {
                coupe = true;
            } else {
                if (n > 0) sortie += UniChaine("/", UniChaine::kCodageUTF8);
                sortie += UniChaine(r->mot, UniChaine::kCodageMacRoman);
                ++n;
            }
            // Records beyond the limit are deleted too: DonneFamille hands them all over, and the
            // loop goes on to the end for that reason.
            delete r;
        }
    if (coupe) sortie += UniChaine("/...", UniChaine::kCodageUTF8);
}

panorel::DonneesPanorelFormatElvorin* InterfaceAnalex::DonneDonneesPanorel()
{
    return ::DonneDonneesPanorel();
}

void InterfaceAnalex::LibereDonnees()
{
    // The two dictionaries released below are the ones DonneDicoDiacro and DonneDicoHistorique
    // hand out by reference, so references obtained earlier must not be used after this call.
    LibereTablesLexicales();
    LibereDonneesFamilles();
    DicoDiacro::Libere();
    DicoHistorique::Libere();
}
