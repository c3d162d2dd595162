/*
 * Checks a whole text by cutting it into sentence records, matching them with those of the
 * previous check and having workers analyse the ones that still need it. DecoupeEtCorrige leads;
 * AnalyseListe hands the cells to the workers, which take them in AnalyseProchainePhrase and fill
 * the records in TermineAnalysePhrase. Each record owns its cell, and the controller's list merely
 * borrows it. Texts are in the engine's encoding during a check and in the interface's outside it.
 * Workers share the error count and the mention, both updated under one mutex.
 */
#include "app/framework/LibCorr.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>

#include "app/corrector/Affichage.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/framework/OptionsLib.h"
#include "app/framework/PhraseLib.h"
#include "app/framework/StatsLib.h"
#include "base/bytes/ExtracteurNGrammes.h"
#include "base/bytes/IdentificationLangue.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "engine/framework/ConversionsMacWindows.h"
#include "engine/framework/MotsVides.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Analex.h"
#include "engine/words/AppariementMarques.h"
#include "engine/words/CalculDifference.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/MasquageTexte.h"
#include "engine/words/Segmentation.h"
#include "settings/Prefs.h"

namespace {

// The framework's mutex: the error count and the statistics record of the
// check under way.
std::mutex& MutexFramework()
{
    // One mutex for the whole process, created on first use and shared by every controller.
    static std::mutex mutex;
    return mutex;
}

// The record of a cell of this controller.
PhraseLib* DonnePhrase(const CellulePhrase* cellule)
{
    // The cast relies on DecoupeEtCorrige having stored a PhraseLib in this field.
    return cellule != nullptr ? static_cast<PhraseLib*>(cellule->monEnregistrement) : nullptr;
}

// A working copy of an interface text in the engine's text, NUL-terminated;
// its length in `longueur`.
std::unique_ptr<char[]> CopieMoteur(const char* texte, std::int32_t& longueur)
{
    const std::size_t n = texte != nullptr ? std::strlen(texte) : 0;
    // The cap leaves room for the NUL: length plus one still fits in 32 bits.
    longueur = static_cast<std::int32_t>(std::min<std::size_t>(n, INT32_MAX - 1));
    std::unique_ptr<char[]> copie(new char[static_cast<std::size_t>(longueur) + 1]);
    ConvertisWindowsVersMac(texte, longueur, copie.get());
    return copie;
}

std::int32_t LongueurTexte(const PhraseLib* phrase)
{
    return phrase != nullptr && phrase->texte != nullptr ? static_cast<std::int32_t>(std::strlen(phrase->texte)) : 0;
}

// Two sentence records are equal when both have a text and the texts are
// byte-equal.
bool ComparePhrasesLib(const void* a, std::int32_t i, const void* b, std::int32_t j)
{
    // The comparer receives both arrays untyped: i indexes the old records and j the new ones.
    const PhraseLib* x = static_cast<PhraseLib* const*>(a)[i];
    const PhraseLib* y = static_cast<PhraseLib* const*>(b)[j];
    return x != nullptr && y != nullptr && x->texte != nullptr && y->texte != nullptr &&
           std::strcmp(x->texte, y->texte) == 0;
}

// How the sentence before a record ended, as its cell notes it.
struct Contexte {
    std::uint8_t sorteFinPrecedente = 0;
    bool debutDeLigne = true;
    bool operator==(const Contexte&) const = default;
};

Contexte ContexteDeCellule(const CellulePhrase& cellule)
{
    return {cellule.maSorteFinPrecedente, cellule.estDebutDeLigne};
}

// The context of the old record `n`: its cell's, or, without a cell, the
// one a cell would derive from the old record before it.
Contexte ContexteAncien(PhraseLib* const* anciennes, std::int32_t n)
{
    const PhraseLib* phrase = anciennes[n];
    // The cell's own note is preferred. The derivation below needs the texts of both records, so
    // it must run before any old record is freed.
    if (phrase->cellule != nullptr) return ContexteDeCellule(*phrase->cellule);
    Contexte c;
    if (n == 0) return c;
    const PhraseLib* precedente = anciennes[n - 1];
    if (precedente == nullptr) return c;
    CellulePhrase::DonneFinPhrasePrecedente(precedente->texte != nullptr ? precedente->texte : "",
                                            LongueurTexte(precedente), precedente->sautsDeLigne, phrase->texte,
                                            LongueurTexte(phrase), c.sorteFinPrecedente, c.debutDeLigne);
    return c;
}

// The record's text between the engine's text and the interface's, in
// place.
void ConvertisVersMoteur(PhraseLib* phrase)
{
    // Both encodings use one byte per character, so the text keeps its length and can be converted
    // in its own buffer. That buffer is also the cell's text, so the cell changes encoding too.
    // Old records must pass here before they are compared with new ones, or accented sentences
    // would not match.
    if (phrase != nullptr && phrase->texte != nullptr)
        ConvertisWindowsVersMac(phrase->texte, LongueurTexte(phrase), phrase->texte);
}

void ConvertisVersInterface(PhraseLib* phrase)
{
    if (phrase != nullptr && phrase->texte != nullptr)
        ConvertisMacVersWindows(phrase->texte, LongueurTexte(phrase), phrase->texte);
}

}  // namespace

LibCorr::LibCorr()
{
    auto analex = std::make_unique<Analex>();
    // Without its lexicon the analyser is not handed to the split, which
    // then cuts without the lexicon's abbreviations.
    if (analex->Initialise()) monAnalex = std::move(analex);
    monJeuReglages = 1;
}

LibCorr::~LibCorr()
{
    // Workers may still be using this controller, so they are stopped and waited for before its
    // list is emptied.
    if (DonneCtrlCourant() == this) {
        LanceTravail(nullptr);
        AttendsTravailleursInactifs();
    }
    // The base deletes the cells left in its list: none is, they are the
    // records'.
    EnlevePhrases();
}

// ---------------------------------------------------------------------------
// Checks

void LibCorr::DecoupeEtCorrige(const char* texte, PhraseLib**& phrases, std::int32_t& nombre, const OptionsLib* options,
                               bool analyse, StatsLib* stats)
{
    // 1-2.
    if (phrases == nullptr) nombre = 0;
    // Points to the caller's record only for the length of this call; the workers read it through
    // MentionTrouvee and NoteMention.
    monStats = stats;
    if (stats != nullptr) {
        // The first 8 bytes, then the text pointer.
        stats->mentionTrouvee = 0;
        std::fill(std::begin(stats->reserve), std::end(stats->reserve), std::uint8_t{0});
        // The earlier pointer is overwritten, not freed, so a record used again must go through
        // LibereStats first.
        stats->mention = nullptr;
    }
    // 3.
    std::int32_t longueur = 0;
    std::unique_ptr<char[]> copie = CopieMoteur(texte, longueur);
    // 4-5.
    if (options != nullptr) {
        // Without options, the mode and the error limit stay as the previous call left them.
        if (Prefs* prefs = Prefs::DonneInstance(); prefs != nullptr)
            prefs->monModeMentionSeule = options->mentionSeule != 0 ? 1 : 0;
        maLimiteErreurs = options->limiteErreurs;
    }
    monNbErreurs.store(0, std::memory_order_release);
    // 6.
    MasqueTexteNonAnalyse(copie.get(), longueur, true);
    // 7-8. The markers go before the quotes and brackets are paired: the
    // pairs' offsets are then those of the cells, in the text without
    // markers.
    std::vector<std::int32_t> debutsZones;
    std::vector<std::int32_t> finsZones;
    ExtraitZonesExclues(copie.get(), longueur, debutsZones, finsZones);
    NouvelleListeDelimiteurs();
    if (longueur > 0) AppaireMarquesTexte(mesDelimiteurs, monTasDelimiteurs, copie.get(), longueur, 0);
    // 9.
    for (std::int32_t i = 0; i < nombre; ++i) ConvertisVersMoteur(phrases[i]);
    // 10-11.
    PhraseLib** nouvelles = nullptr;
    const std::int32_t nb = DecoupeEnPhrases(copie.get(), longueur, nouvelles, &debutsZones, &finsZones);
    // The list is emptied before old records are deleted, since it could otherwise keep pointers
    // to their cells.
    EnlevePhrases();
    // 12.
    std::int32_t derniere = -1;
    if (nb > 0) {
        // Gives for each new sentence the index of the equal old one, or -1. Old A, B, C against
        // new A, X, C gives 0, -1, 2.
        std::vector<std::int32_t> correspondance(static_cast<std::size_t>(nb), -1);
        if (phrases != nullptr && nombre > 0) {
            CalculDifference difference;
            difference.InitialiseAvecComparaison(phrases, nombre, nouvelles, nb, ComparePhrasesLib);
            difference.DonneCorrespondance(correspondance.data());
        }
        // The old contexts, read before any old record is taken or freed.
        std::vector<Contexte> anciens(static_cast<std::size_t>(std::max(nombre, 0)));
        for (std::int32_t n = 0; n < nombre; ++n)
            if (phrases[n] != nullptr) anciens[static_cast<std::size_t>(n)] = ContexteAncien(phrases, n);
        for (std::int32_t j = 0; j < nb; ++j) {
            const std::int32_t n = correspondance[static_cast<std::size_t>(j)];
            // The matching follows a common subsequence: its indices grow.
            if (n <= derniere || n >= nombre || phrases[n] == nullptr) continue;
            const Contexte& ancien = anciens[static_cast<std::size_t>(n)];
            // Old records passed over between two matches have no successor and are freed. In the
            // example above, reaching C with n = 2 and derniere = 0 frees B.
            for (std::int32_t i = derniere + 1; i < n; ++i) {
                SupprimePhrase(phrases[i]);
                phrases[i] = nullptr;
            }
            derniere = n;
            // The old record survives because it holds the detections. It leaves the old array, so
            // the later clean-up cannot free it, and takes over the new position, cell and text.
            PhraseLib* reprise = phrases[n];
            phrases[n] = nullptr;
            PhraseLib* nouvelle = nouvelles[j];
            reprise->debut = nouvelle->debut;
            reprise->sautsDeLigne = nouvelle->sautsDeLigne;
            reprise->exclue = nouvelle->exclue;
            delete reprise->cellule;
            reprise->cellule = nouvelle->cellule;
            // The old text lived in the cell just deleted, so the pointer must move to the new
            // cell's text.
            reprise->texte = nouvelle->texte;
            nouvelle->cellule = nullptr;
            delete nouvelle;
            nouvelles[j] = reprise;
            // The same words can be analysed differently after another sentence ending or at the
            // start of a line, so a changed context asks for a new analysis. Otherwise the flag
            // keeps its value: a sentence the error limit skipped last time is still waiting.
            if (!(ContexteDeCellule(*reprise->cellule) == ancien)) reprise->aAnalyser = 1;
        }
        for (std::int32_t j = 0; j < nb; ++j) {
            PhraseLib* phrase = nouvelles[j];
            CellulePhrase* cellule = phrase->cellule;
            // Set once the matching is over, because a matched cell now belongs to the old record
            // and not to the one it was created for.
            cellule->monEnregistrement = phrase;
            if (phrase->exclue != 0) phrase->aAnalyser = 0;
            // Both flags tell of this check only.
            phrase->analyseeMaintenant = 0;
            phrase->limiteAtteinte = 0;
            // When analysing, the worker that takes the cell cuts it, as
            // the window-less controller's do: the caller's thread does not
            // cut a whole text alone.
            if (!analyse && phrase->aAnalyser != 0 && cellule->mesJetons == nullptr) cellule->DecoupeEnJetons();
            if (analyse) {
                maListePhrases->AjouteFin(cellule);
                monNbPhrases = static_cast<std::int32_t>(maListePhrases->Grandeur);
            }
        }
    }
    // 13.
    for (std::int32_t i = derniere + 1; i < nombre; ++i) SupprimePhrase(phrases[i]);
    // The caller's array is deleted and replaced, so it must be null or come from an earlier call,
    // and its old pointers are no longer valid. When no sentence is found the result is null with
    // a count of 0.
    delete[] phrases;
    phrases = nouvelles;
    nombre = nb;
    // 14.
    if (analyse && monNbPhrases > 0) AnalyseListe();
    // 15-16.
    for (std::int32_t i = 0; i < nombre; ++i) ConvertisVersInterface(phrases[i]);
    monStats = nullptr;
}

void LibCorr::AnalyseListe()
{
    RecommenceDistribution();
    CreeTravailleurs();
    // The controller being served is remembered so that work can go back to it afterwards; null is
    // passed when that was this one.
    CtrlCorr* precedent = DonneCtrlCourant();
    LanceTravail(this);
    // Once this returns no worker serves this controller any more.
    FinisTravail(precedent != this ? precedent : nullptr);
    // The cells are borrowed from records the caller may free after the check, so none may stay in
    // the list.
    EnlevePhrases();
}

// Each call of the cutter puts one sentence in a shared buffer and moves the position forward. The
// array is handed out only at the end, so `sortie` keeps its value when there is no sentence or an
// exception is thrown.
std::int32_t LibCorr::DecoupeEnPhrases(const char* texte, std::int32_t longueur, PhraseLib**& sortie,
                                       const std::vector<std::int32_t>* debutsZones,
                                       const std::vector<std::int32_t>* finsZones)
{
    if (texte == nullptr || longueur <= 0) return 0;
    std::vector<char> tampon(static_cast<std::size_t>(kTamponPhrase));
    std::vector<PhraseLib*> liste;
    // Without zones the count is 0 and no sentence is excluded; the smaller size keeps the paired
    // indices valid.
    const std::size_t nbZones =
        debutsZones != nullptr && finsZones != nullptr ? std::min(debutsZones->size(), finsZones->size()) : 0;
    std::size_t zone = 0;
    CellulePhrase* precedente = nullptr;
    std::int32_t position = 0;
    try {
        while (position < longueur) {
            // 1.
            const std::int32_t borne = std::min(position + kPorteeRecherche, longueur);
            std::int32_t debut = 0;
            std::int16_t espaces = 0;
            std::int16_t sauts = 0;
            std::uint8_t finAutre = 0;
            const std::int32_t avant = position;
            const std::int32_t n = DonnePhraseSuivante(monAnalex.get(), texte, borne, position, tampon.data(),
                                                       kTamponPhrase, debut, espaces, sauts, finAutre);
            // The cutter always moves on; a bound it could not pass would
            // hold the split for ever.
            if (position <= avant) position = borne > avant ? borne : avant + 1;
            if (n <= 0) continue;
            // 2.
            const std::int32_t fin = debut + n;
            while (zone < nbZones && (*finsZones)[zone] < fin) ++zone;
            // A sentence is excluded only when it lies wholly inside a zone. With a zone from 10
            // to 30, the sentence 12 to 25 is excluded, but 5 to 25 and 12 to 35 are not. The zone
            // index only moves forward, which needs zones and sentences in text order.
            const bool exclue = zone < nbZones && debut >= (*debutsZones)[zone];
            // 3-4.
            auto phrase = std::make_unique<PhraseLib>();
            phrase->texte = tampon.data();
            phrase->sautsDeLigne = sauts;
            phrase->debut = debut;
            phrase->aAnalyser = 1;
            phrase->reserve = 1;
            phrase->exclue = exclue ? 1 : 0;
            phrase->cellule = CreeCellule(*phrase, precedente, espaces, finAutre != 0);
            // Until here the text pointed to the shared buffer, which the next sentence
            // overwrites; from now on it is the cell's own text.
            phrase->texte = phrase->cellule->monTexte;
            precedente = phrase->cellule;
            liste.push_back(phrase.get());
            phrase.release();
        }
        // 5.
        if (liste.empty()) return 0;
        auto* tableau = new PhraseLib*[liste.size()];
        std::copy(liste.begin(), liste.end(), tableau);
        sortie = tableau;
    } catch (...) {
        // Frees the sentences already cut, together with their cells, before passing the exception
        // on.
        for (PhraseLib* phrase : liste) SupprimePhrase(phrase);
        throw;
    }
    return static_cast<std::int32_t>(liste.size());
}

// Removes the two-byte zone markers in place and records the zones as offsets in the shortened
// text. "ab", an opening marker, "cd", a closing marker and "e" become "abcde": the length goes
// from 9 to 5 and the zone runs from 2 to 4. Writing never overtakes reading, so one buffer is
// enough.
void LibCorr::ExtraitZonesExclues(char* texte, std::int32_t& longueur, std::vector<std::int32_t>& debuts,
                                  std::vector<std::int32_t>& fins)
{
    if (texte == nullptr) {
        longueur = 0;
        return;
    }
    const std::int32_t n = std::max(longueur, 0);
    std::int32_t sortie = 0;
    std::int32_t enAttente = -1;
    for (std::int32_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(texte[i]);
        if (c == kMarqueZone && i + 1 < n) {
            const auto suivant = static_cast<unsigned char>(texte[i + 1]);
            if (suivant == kOuvreZone) {
                // A second opening before a closing replaces the first start, and an opening that
                // is never closed gives no zone. Its marker is removed all the same.
                enAttente = sortie;
                ++i;
                continue;
            }
            if (suivant == kFermeZone) {
                // A closing marker without an opening is dropped from the text and adds no zone.
                if (enAttente >= 0) {
                    debuts.push_back(enAttente);
                    fins.push_back(sortie);
                    enAttente = -1;
                }
                ++i;
                continue;
            }
        }
        // A marker byte that is last, or followed by some other byte, is kept as ordinary text.
        texte[sortie++] = texte[i];
    }
    longueur = sortie;
    texte[sortie] = 0;
}

CellulePhrase* LibCorr::CreeCellule(const PhraseLib& phrase, CellulePhrase* precedente, std::int16_t espacesApres,
                                    bool suiviAutre)
{
    const char* texte = phrase.texte != nullptr ? phrase.texte : "";
    return new CellulePhrase(texte, static_cast<std::int32_t>(std::strlen(texte)),
                             static_cast<std::int32_t>(phrase.debut), precedente, espacesApres, phrase.sautsDeLigne,
                             suiviAutre, this);
}

bool LibCorr::ContientLangueTraitee(const char* texte)
{
    // 1.
    std::int32_t longueur = 0;
    std::unique_ptr<char[]> copie = CopieMoteur(texte, longueur);
    MasqueTexteNonAnalyse(copie.get(), longueur, true);
    // 2.
    PhraseLib** phrases = nullptr;
    // No zones are passed, so no sentence is set aside from the language measure.
    const std::int32_t nb = DecoupeEnPhrases(copie.get(), longueur, phrases, nullptr, nullptr);
    // 3.
    ExtracteurNGrammes extracteur;
    std::int64_t total = 0;
    std::int64_t francais = 0;
    for (std::int32_t i = 0; i < nb; ++i) {
        const std::int32_t n = LongueurTexte(phrases[i]);
        total += n;
        // Sentences weigh by their length: with 30 bytes accepted out of 40, the share is 0.75,
        // whatever the number of sentences.
        if (EstLangueTraitee(extracteur, phrases[i]->texte, n)) francais += n;
        SupprimePhrase(phrases[i]);
    }
    // 4.
    delete[] phrases;
    // The test avoids dividing by zero: a text without sentences has a share of 0.
    const float part = total > 0 ? static_cast<float>(francais) / static_cast<float>(total) : 0.0f;
    return part >= kPartFrancaisMin;
}

void LibCorr::SupprimePhrase(PhraseLib* phrase)
{
    if (phrase == nullptr) return;
    LibereDetections(phrase);
    delete phrase->cellule;
    delete phrase;
}

void LibCorr::LibereDetections(PhraseLib* phrase)
{
    if (phrase == nullptr) return;
    LibereEnregistrements(phrase);
    // Without its detections the record no longer holds a result of this check.
    phrase->analyseeMaintenant = 0;
}

void LibCorr::LibereStats(StatsLib* stats)
{
    // Only the mention is freed, as the record is the caller's. The pointer is then cleared, so a
    // second call does nothing.
    if (stats == nullptr || stats->mention == nullptr) return;
    delete[] stats->mention;
    stats->mention = nullptr;
}

void LibCorr::EnlevePhrases()
{
    if (maListePhrases != nullptr) {
        monMutex.Verrouille();
        // Locked because workers take their sentences from this same list. The cells themselves
        // remain with their records.
        maListePhrases->Vide();
        monNbPhrases = 0;
        monMutex.Deverrouille();
    }
    RecommenceDistribution();
}

bool LibCorr::ContientMotVide(const Affichage* affichage, std::int16_t premier, std::int16_t dernier, int langue)
{
    if (affichage == nullptr || affichage->maPhrase == nullptr) return false;
    CellulePhrase* cellule = affichage->maPhrase;
    // The leading :: picks the free function; without it the name would find this method, which
    // takes other arguments.
    return ::ContientMotVide(cellule->monTexte, cellule->maLongueur, cellule->mesJetons, cellule->monNbJetons, premier,
                             dernier, langue);
}

// ---------------------------------------------------------------------------
// The analysis workers

bool LibCorr::EstModeMentionSeule()
{
    const Prefs* prefs = Prefs::DonneInstance();
    return prefs != nullptr && prefs->monModeMentionSeule != 0;
}

bool LibCorr::MentionTrouvee() const
{
    // The field is a plain byte that a worker may set while others read it without the mutex,
    // hence the atomic view. The acquire load pairs with the release store in NoteMention, so a
    // reader that sees 1 also sees the mention's pointer.
    return monStats != nullptr &&
           std::atomic_ref<std::uint8_t>(monStats->mentionTrouvee).load(std::memory_order_acquire) != 0;
}

void LibCorr::ArreteDistribution()
{
    monMutex.Verrouille();
    maPhraseADistribuer = nullptr;
    monMutex.Deverrouille();
}

// True tells the worker to ask for another sentence, even if this one needed no work; false ends
// its turn.
bool LibCorr::AnalyseProchainePhrase()
{
    // 1. The end of the work waits for the hand-out to be over: it is made
    // so.
    if (MentionTrouvee() && EstModeMentionSeule()) {
        ArreteDistribution();
        return false;
    }
    // 2.
    CellulePhrase* cellule = nullptr;
    IterListe curseur(nullptr);
    if (!DonneProchainePhrase(&cellule, &curseur) || cellule == nullptr) return false;
    PhraseLib* phrase = DonnePhrase(cellule);
    if (phrase == nullptr) {
        // A cell without a record is still marked as finished, so that nobody goes on waiting for
        // it.
        if (!cellule->EstAnalysee()) cellule->SignaleAnalyseFinie();
        return true;
    }
    // 3.
    bool limite = false;
    // A negative limit means none, and 0 stops every analysis. The count covers finished sentences
    // only, so workers already busy when it is reached can take the total past it. A skipped
    // sentence keeps its request for analysis for a later check.
    if (maLimiteErreurs >= 0) {
        limite = monNbErreurs.load(std::memory_order_acquire) >= maLimiteErreurs;
        if (limite) phrase->erreur = 0;
    }
    phrase->limiteAtteinte = limite ? 1 : 0;
    // 4.
    if (!limite && phrase->aAnalyser != 0) {
        LibereDetections(phrase);
        cellule->mesMentionsPieceJointe.clear();
        // Reset so that AjouteAnalyse searches the new analysis for mentions.
        cellule->mesMentionsCherchees = false;
        phrase->erreur = 0;
        const std::uint32_t debut = Analyseur::DonneHorloge();
        if (cellule->mesJetons == nullptr && cellule->estADecouper) cellule->DecoupeEnJetons();
        TraitePhrase(cellule, &curseur);
        // A sentence whose analysis failed keeps no display record either.
        cellule->OublieResultat();
        const std::uint32_t duree = Analyseur::DonneHorloge() - debut;
        // The unsigned difference stays right if the clock wraps once; longer times are capped at
        // 32767 to fit the field.
        phrase->tempsAnalyse = static_cast<std::int16_t>(std::min<std::uint32_t>(duree, INT16_MAX));
        phrase->analyseeMaintenant = 1;
        // From now on an unchanged sentence in the same context keeps its detections at the next
        // check instead of being analysed again.
        phrase->aAnalyser = 0;
    }
    // 5-6.
    if (!cellule->EstAnalysee()) cellule->SignaleAnalyseFinie();
    // Also done for sentences not analysed now: one kept from an earlier check still adds its
    // error to the count.
    ComptePhrase(phrase->erreur, cellule);
    return true;
}

void LibCorr::TermineAnalysePhrase(CellulePhrase* cellule)
{
    if (cellule == nullptr) return;
    // In mention-only mode no display is built and no detection collected, so the error field
    // stays 0.
    if (!EstModeMentionSeule()) {
        CtrlCorr::TermineAnalysePhrase(cellule);
        // The first display of the sentence: its underline records.
        CtrlCorr::ApresAnalysePhrase(cellule);
        if (PhraseLib* phrase = DonnePhrase(cellule); phrase != nullptr) {
            const Affichage* affichage = DonneAffichage(cellule);
            // The detections, read from the display record and its
            // underlines as the check program reads them for its report;
            // the error field then says only whether there is one.
            CollecteDetections(affichage, phrase);
            phrase->erreur = affichage != nullptr && affichage->PhraseContientErreur() ? 1 : 0;
        }
    }
    // The result can go because what the caller needs has been copied into the record.
    cellule->OublieResultat();
}

void LibCorr::PreparePhrase(CellulePhrase* cellule, bool analysable)
{
    CtrlCorr::PreparePhrase(cellule, analysable);
}

void LibCorr::AjouteAnalyse(CellulePhrase* cellule, SArbre* racine, std::int32_t partielle, Liste* detections,
                            std::uint8_t rapportPoids)
{
    // A sentence can bring several analyses; only the first is searched, even if it has no tree,
    // and the flag turns the later ones away.
    if (cellule != nullptr && !cellule->mesMentionsCherchees) {
        cellule->mesMentionsCherchees = true;
        if (racine != nullptr) {
            std::vector<std::uint32_t> plages;
            racine->ChercheMentionsPieceJointe(plages);
            for (const std::uint32_t plage : plages) {
                // Each range packs two token indices of nine bits: 0x0A03 gives 3 for the first
                // and 5 for the end.
                const int premier = static_cast<int>(plage & 0x1FF);
                const int fin = static_cast<int>((plage >> 9) & 0x1FF);
                std::unique_ptr<char[]> texte(cellule->CopieTexteEntreJetons(premier, fin));
                if (texte != nullptr && texte[0] != 0) cellule->mesMentionsPieceJointe.emplace_back(texte.get());
            }
        }
    }
    // Placed after the search, so mention-only mode still gathers mentions but keeps no analysis.
    if (EstModeMentionSeule()) return;
    CtrlCorr::AjouteAnalyse(cellule, racine, partielle, detections, rapportPoids);
}

void LibCorr::ComptePhrase(std::int16_t erreur, CellulePhrase* cellule)
{
    // The lock covers the addition and the mention together. Without it two workers could lose a
    // count, or both find no mention noted and both store one.
    std::lock_guard<std::mutex> verrou(MutexFramework());
    monNbErreurs.store(static_cast<std::int16_t>(monNbErreurs.load(std::memory_order_relaxed) + erreur),
                       std::memory_order_release);
    NoteMention(cellule);
}

bool LibCorr::NoteMention(CellulePhrase* cellule)
{
    // To be called with the framework's mutex held. The first sentence to finish with a mention
    // wins, which need not be the first in the text.
    if (monStats == nullptr || MentionTrouvee() || cellule == nullptr || cellule->mesMentionsPieceJointe.empty())
        return false;
    const std::string& mention = cellule->mesMentionsPieceJointe.front();
    const auto n = static_cast<std::int32_t>(std::min<std::size_t>(mention.size(), INT32_MAX - 1));
    auto* copie = new char[static_cast<std::size_t>(n) + 1];
    ConvertisMacVersWindows(mention.data(), n, copie);
    // The pointer is stored before the flag, so a reader that sees the flag finds the text ready.
    // The copy then belongs to the record until LibereStats.
    monStats->mention = copie;
    std::atomic_ref<std::uint8_t>(monStats->mentionTrouvee).store(1, std::memory_order_release);
    return true;
}
