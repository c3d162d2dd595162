/*
 * Holds a host application's text as a copy of UTF-16 units, cuts that copy into sentence cells
 * for the corrector and writes corrections back to the host. A whole reading ends the host's
 * pending edit, takes its length and selection, fills the copy over the chosen zone, turns it into
 * one analyser byte a unit, pairs the marks, cuts the cells and then calls SynchroFinie. A
 * correction goes to the host first; once it is accepted, the copy, the zone, document and cell
 * ends and the later sentences move by the same delta. Zone, cells and marks are all positions in
 * the copy, which VersHote turns into the host's.
 */
#include "connectors/core/AgentTexteur.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/DecoupeurPhrases.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "base/containers/Tas.h"
#include "base/text/ConversionsUniChaine.h"
#include "connectors/core/InterfaceAgentElvorin.h"
#include "connectors/core/TexoProtoTexteur.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/words/AppariementMarques.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/JetonPhrase.h"
#include "engine/words/Segmentation.h"

namespace {

// The buffer of the selected word and of the sentence cutters (main thread).
char gTampon[AgentTexteur::kTailleTampon];

// A local static, so it is built at first use whatever the order in which files are initialised.
// While it holds no function, RendsLaMainAuTexteur raises the shared flag instead.
std::function<void()>& SuspensionGenerale()
{
    static std::function<void()> f;
    return f;
}

// Units 10 to 14 (line feed and carriage return among them) and 17. Tab, 9, is outside the range,
// so a selected word or an extended range may run across it.
bool EstControleLigne(char16_t c)
{
    return (c >= 10 && c <= 14) || c == 17;
}

bool EstLettreOuChiffre(char16_t c)
{
    // Below 128 the ASCII ranges are exact; above, the test is by wide ranges. The multiplication
    // and division signs (0xD7, 0xF7) are taken out of the Latin letters, and both halves of a
    // surrogate pair (0xD800 to 0xDFFF) fall in the second range, so a pair counts as two letters.
    if (c < 128) return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // Latin letters with diacritics, Greek, Cyrillic and the rest: letters.
    return (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000) || (c >= 0x3040 && c < 0xFE00);
}

// The typewriter apostrophe, the back quote, the acute accent and both curly single quotes, since
// a host may use one or another for the same elision.
bool EstApostrophe(char16_t c)
{
    return c == u'\'' || c == u'`' || c == 0xB4 || c == 0x2018 || c == 0x2019;
}

// Word separators (the apostrophes are not): the controls and the
// separators of Unicode text but the low single quote.
bool EstSeparateur(char16_t c)
{
    return c < 32 || (c != 0x201A && EstSeparateurUni(c));
}

// A unit not read yet is no part of a word, so the walks of DonneMotSelectionne stop at the edge
// of what is known.
bool EstMotOuTrait(char16_t c)
{
    return !EstSeparateur(c) && !EstApostrophe(c) && c != AgentTexteur::kNonLu;
}

// The elided words after which an apostrophe ends the word: c d j l m n s t
// and the words ending in qu.
bool EstElision(const std::u16string& t, std::int32_t debut, std::int32_t fin)
{
    // Setting bit 0x20 makes an ASCII capital small, so «L» and «l» compare equal. For «jusqu» the
    // last two units are q and u: elided. For «aujourd» the length is 7 and the end is «rd»: not
    // elided, so «aujourd'hui» stays one word. An empty range is not elided.
    const std::int32_t n = fin - debut;
    if (n == 1) {
        const char16_t c = static_cast<char16_t>(t[debut] | 0x20);
        return c == u'c' || c == u'd' || c == u'j' || c == u'l' || c == u'm' || c == u'n' || c == u's' || c == u't';
    }
    return n >= 2 && (t[fin - 2] | 0x20) == u'q' && (t[fin - 1] | 0x20) == u'u';
}

// The range is held within the text at both ends, and an empty one has no letter: the answer is
// then true, which LisZoneDeTravail counts on when the caret is at the end of the text.
bool SansLettre(const std::u16string& t, std::int32_t debut, std::int32_t fin)
{
    for (std::int32_t i = std::max(debut, 0); i < fin && i < static_cast<std::int32_t>(t.size()); ++i)
        if (EstLettreOuChiffre(t[i])) return false;
    return true;
}

// The copy made `n` units long, each of them not read yet: eight units at a
// time, or a few units written, then the filled part copied after itself.
void RemplisNonLue(std::u16string& copie, std::int32_t taille)
{
    // A negative length gives an empty copy.
    const auto n = static_cast<std::size_t>(std::max(taille, 0));
    copie.resize(n);
    char16_t* d = copie.data();
#if defined(__SSE2__)
    const __m128i nonLu = _mm_set1_epi16(static_cast<short>(AgentTexteur::kNonLu));
    // Whole groups of eight first, then the rest one by one: for 19 units the first loop stops at
    // 16 and the second writes three.
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), nonLu);
    for (; i < n; ++i) d[i] = AgentTexteur::kNonLu;
#else
    // The filled part doubles at each turn: for 20 units, 8 are written, then 8 copied, then 4. A
    // copied block is at most as long as what is filled already, so source and target do not
    // overlap, as memcpy requires.
    std::size_t fait = std::min<std::size_t>(n, 8);
    for (std::size_t i = 0; i < fait; ++i) d[i] = AgentTexteur::kNonLu;
    while (fait < n) {
        const std::size_t bloc = std::min(fait, n - fait);
        std::memcpy(d + fait, d, bloc * sizeof(char16_t));
        fait += bloc;
    }
#endif
}

// The 8-bit analyser text of the copy, one byte a unit, so that positions
// in it (cells, marks, windows) are the copy's, even past a pair or a
// combining mark.
std::unique_ptr<char[]> VersAnalyseur(const std::u16string& copie, int& longueur)
{
    // An empty copy gives a null pointer and the length 0, so callers test the pointer before they
    // add an offset to it. The length can also be below the copy's, which is why they bound their
    // windows by it.
    longueur = 0;
    if (copie.empty()) return nullptr;
    return std::unique_ptr<char[]>(conversions::CreeFormeParUnitePourAnalyseur(copie, longueur));
}

// Null when the controller or its interface is missing; the sentence cutters are then called with
// that null.
Analex* AnalexDe(CtrlCorrecteur* ctrl)
{
    return ctrl != nullptr && ctrl->monInterfaceAnalex != nullptr ? ctrl->monInterfaceAnalex->DonneAnalex() : nullptr;
}

}  // namespace

// Handing over an empty function brings back the plain flag as the way to suspend.
void AgentTexteur::MetsSuspensionGenerale(std::function<void()> suspends)
{
    SuspensionGenerale() = std::move(suspends);
}

// The interface made here belongs to the agent, and the destructor deletes it.
AgentTexteur::AgentTexteur(std::uint8_t sorte) : monCodeTexteur(sorte), monInterfaceAgent(CreeInterfaceAgent()) {}

// Marked noexcept(false) because the corrector is called from here: an exception from it can leave
// the destructor instead of ending the program at once.
AgentTexteur::~AgentTexteur() noexcept(false)
{
    delete monInterfaceAgent;
    monInterfaceAgent = nullptr;
    PrevientCorrecteurHoteParti();
}

// The pointer is cleared before the corrector is called, so a call that comes back here during
// OublieTexteur finds no corrector and does nothing more.
void AgentTexteur::PrevientCorrecteurHoteParti()
{
    CtrlCorrecteur* ctrl = monCorrecteur;
    monCorrecteur = nullptr;
    if (ctrl != nullptr) ctrl->OublieTexteur();
}

// ---- Modules and corrector

void AgentTexteur::AjouteModule(int sorte)
{
    // The kind is a bit number, not a mask: kind 1 sets the value 2, the bit that
    // AttacheCorrecteur sets and EnleveModule tests. It must lie within the bits of the mask.
    mesModulesUtilisateurs |= 1u << sorte;
    monBesoinSynchro = false;
    monPourCorrecteur = false;
}

// The test is on what remains after the removal. With the mask 6, removing kind 1 leaves 4 and the
// corrector is let go; removing kind 2 leaves 2 and it stays. The corrector itself is not told.
void AgentTexteur::EnleveModule(int sorte)
{
    mesModulesUtilisateurs &= ~(1u << sorte);
    if ((mesModulesUtilisateurs & 2u) == 0) monCorrecteur = nullptr;
}

// Starts the agent afresh for this corrector, which it points to without owning. The empty zone
// and the mode kZoneAChoisir make the next LisZoneDeTravail choose its zone from the host's
// selection at that time; a mode left from an earlier corrector would be kept instead.
void AgentTexteur::AttacheCorrecteur(CtrlCorrecteur* ctrl)
{
    mesModulesUtilisateurs |= 2u;
    monCorrecteur = ctrl;
    monDebutZone = 0;
    maFinZone = 0;
    maFinCellules = 0;
    monBesoinSynchro = false;
    monPourCorrecteur = true;
    monCorrecteurEstVenu = true;
    maCopieTexte.clear();
    monModeZone = kZoneAChoisir;
    jEnregistreLaCorrection = false;
    jeSuisSuspendu = false;
}

// Compares first, so that a corrector going away late does not detach the one that took its place.
void AgentTexteur::OublieCorrecteur(CtrlCorrecteur* ctrl)
{
    if (monCorrecteur == ctrl) monCorrecteur = nullptr;
}

// The shared flag tells that a closing is under way already; without the test, closing could start
// a second time from inside itself.
void AgentTexteur::FermeCorrecteurAttache()
{
    if (monCorrecteur != nullptr && !CtrlCorrecteur::ourFermetureEnCours.load()) monCorrecteur->FermeCorrecteur(true);
}

void AgentTexteur::FermeCorrecteurVisible()
{
    if (monCorrecteur != nullptr && monCorrecteur->FenetreEstVisible()) monCorrecteur->FermeCorrecteur(true);
}

bool AgentTexteur::InitPourCorrecteur()
{
    return !estHorsService && !DocEstMort();
}

// The same condition as InitPourCorrecteur, but told by an exception, so callers for the tools
// have no result to test.
void AgentTexteur::InitPourOutils()
{
    if (estHorsService || DocEstMort()) throw std::runtime_error("the host cannot serve the tools");
}

// Works for a mail text only. When the text cannot be read, the correction is still recorded under
// the agent's identifier, with an empty text, and the exception goes no further.
void AgentTexteur::EnregistreCorrection()
{
    if (!monEstCourriel || monInterfaceAgent == nullptr) return;
    UniChaine texte;
    try {
        texte = DonneTexteDuCourriel();
    } catch (...) {
        texte = UniChaine();
    }
    monInterfaceAgent->EnregistreCorrectionDuTexteur(UniChaine(DonneIdTexteur(), UniChaine::kCodageUTF8), texte);
}

// Unless the agent is kept synchronised all the time, the host's text may change while it is
// suspended, so the next Reprends is told to read the positions again.
void AgentTexteur::Suspends()
{
    jeSuisSuspendu = true;
    if (!maSynchroPermanente) monBesoinSynchro = true;
    if (monEstCourriel && monCorrecteurEstVenu) EnregistreCorrection();
}

// True also when the whole application is suspended, though nothing was resumed then. False means
// a dead document or an exception on the way; the suspended mark is cleared only after the
// corrector's or the tools' own resuming has returned.
bool AgentTexteur::Reprends(int sorte)
{
    // 1. Every agent is suspended: nothing to do.
    if (gApplicationSuspendue.load(std::memory_order_acquire)) return true;
    try {
        // 2.
        PrepareRequete(maSorteRequete, mesValeursRequete[0], mesValeursRequete[1], mesValeursRequete[2]);
        if (DocEstMort()) return false;
        // 3.
        if (sorte == kModuleCorrecteur) {
            ReprendsPourCorrecteur();
            monPourCorrecteur = true;
        } else {
            ReprendsPourOutils();
            monPourCorrecteur = false;
        }
        jeSuisSuspendu = false;
        // 4.
        if (!monBesoinSynchro && !EstDansApplication()) return true;
        // 5.
        monBesoinSynchro = false;
        SynchronisePositions();
        maFinSelection = std::min(maFinSelection, maFinDocument);
        // The zone dates from before the suspension and the text may have become shorter: a zone
        // ending at 500 in a text now 420 long ends at 420.
        maFinZone = std::min(maFinZone, maFinDocument);
        return true;
    } catch (...) {
        return false;
    }
}

// The request is kept in the agent so that Reprends can put the same one forward again after a
// suspension.
void AgentTexteur::PrepareRequete(int sorte, int a, int b, int c)
{
    maSorteRequete = sorte;
    mesValeursRequete[0] = a;
    mesValeursRequete[1] = b;
    mesValeursRequete[2] = c;
}

// ---- The host, through the text-host protocol by default

void AgentTexteur::SynchronisePositions()
{
    // Length and selection are both read before a field is written, so a host that fails leaves
    // the former positions whole. It throws in that case, and callers must catch.
    TexoProtoTexteur* hote = DonneHote();
    if (hote == nullptr) throw std::runtime_error("no host");
    const std::int32_t n = hote->textLength();
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    if (n < 0 || !hote->selectionStart(debut, fin)) {
        EchecHote();
        throw std::runtime_error("the host cannot be read");
    }
    maFinDocument = n;
    // A selection from outside the text, or with its ends reversed, becomes a valid one: for 12 to
    // 8 in a text of 10 units, the start is held to 10, then the end, which may not be below the
    // start, to 10 as well. The result is an empty selection.
    monDebutSelection = std::clamp(debut, 0, n);
    maFinSelection = std::clamp(fin, monDebutSelection, n);
}

// Positions here are the host's. On failure it throws and leaves `texte` as it was; a text shorter
// than the range asked for is no failure, and LisBloc counts what it received.
void AgentTexteur::DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    TexoProtoTexteur* hote = DonneHote();
    if (hote == nullptr) throw std::runtime_error("no host");
    std::u16string lu;
    if (!hote->textRangeFrom(debut, fin, lu)) {
        EchecHote();
        throw std::runtime_error("the host cannot be read");
    }
    texte = UniChaine(reinterpret_cast<const UniChar*>(lu.data()), static_cast<int>(lu.size()));
}

// The last look before a write: the host's units must equal the expected ones exactly, a
// difference of blanks or quotes being enough to refuse. No host, or one that cannot be read, also
// refuses.
bool AgentTexteur::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu)
{
    TexoProtoTexteur* hote = DonneHote();
    if (hote == nullptr) return false;
    std::u16string lu;
    if (!hote->textRangeFrom(debut, fin, lu)) {
        EchecHote();
        return false;
    }
    return std::u16string_view(lu) == attendu.Vue();
}

// Writes to the host only, at the host's positions and in UTF-8. The copy and the ends are left to
// the callers, EcritDansHote and RemplaceTexteHote, which change them only when this answers true.
bool AgentTexteur::CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t /*finPhrase*/,
                                      std::int32_t /*delta*/, const UniChaine& texte, bool /*sansSelection*/)
{
    TexoProtoTexteur* hote = DonneHote();
    if (hote == nullptr) return false;
    if (!hote->replaceTextRangeFrom(debutHote, finHote, texte.PreteCString(UniChaine::kCodageUTF8))) {
        EchecHote();
        return false;
    }
    return true;
}

bool AgentTexteur::DocEstMort()
{
    return DonneHote() == nullptr;
}

void AgentTexteur::RetourneAuTexteur()
{
    if (TexoProtoTexteur* hote = DonneHote(); hote != nullptr) {
        try {
            hote->bringAppToFront();
        } catch (...) {
            // The host keeps whatever focus it has.
        }
    }
}

// A refusal is thrown, and SelectionneDansCopie turns it into false. The host is asked to show the
// selection only if it accepted it.
void AgentTexteur::SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t /*finPhrase*/)
{
    TexoProtoTexteur* hote = DonneHote();
    if (hote == nullptr) throw std::runtime_error("no host");
    if (!hote->selectTextRangeFrom(debut, fin) || !hote->makeSelectionVisible()) {
        EchecHote();
        throw std::runtime_error("the host refused the selection");
    }
}

// Replaces the selection the host has now, not the one remembered. Its start is then kept, as
// SelectionneApresRemplace counts from it.
void AgentTexteur::RemplaceMot(const UniChaine& texte)
{
    TexoProtoTexteur* hote = DonneHote();
    if (hote == nullptr) throw std::runtime_error("no host");
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    if (!hote->selectionStart(debut, fin) ||
        !hote->replaceTextRangeFrom(debut, fin, texte.PreteCString(UniChaine::kCodageUTF8))) {
        EchecHote();
        throw std::runtime_error("the host refused the word");
    }
    monDebutSelection = debut;
}

void AgentTexteur::FinaliseEdition()
{
    if (TexoProtoTexteur* hote = DonneHote(); hote != nullptr) hote->finaliseEdition();
}

void AgentTexteur::SynchroFinie()
{
    if (TexoProtoTexteur* hote = DonneHote(); hote != nullptr) hote->synchroFinie();
}

// A dead document counts as unchanged, since there is nothing to read again. In doubt the answer
// is true: a needless reading costs time, while a copy wrongly held to be current would put
// corrections in the wrong place.
bool AgentTexteur::TexteModifieDepuisSynchro()
{
    if (DocEstMort()) return false;
    TexoProtoTexteur* hote = DonneHote();
    if (hote == nullptr) return true;
    try {
        return hote->texteModifieDepuisSynchro();
    } catch (...) {
        EchecHote();
        // A host that cannot tell is read again.
        return true;
    }
}

// The result is emptied first, so that without a host the caller gets an empty text, where
// DonneBloc would throw.
void AgentTexteur::DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    texte = UniChaine();
    if (DonneHote() == nullptr) return;
    DonneBloc(debut, fin, texte);
}

// FinaliseEdition for callers that cannot take an exception: the failure is passed to EchecHote
// and ends here.
void AgentTexteur::TermineEdition()
{
    try {
        FinaliseEdition();
    } catch (...) {
        EchecHote();
    }
}

void AgentTexteur::DonneMessageCorrectionImpossible(bool cas, int& groupe, int& message) const
{
    groupe = cas ? 132 : 128;
    message = cas ? 133 : 129;
}

// The agents are suspended before the host comes to the front, so the state is already set if the
// host becomes active at once. The flag is stored with release order to match the acquire load in
// Reprends. A text inside the application itself needs neither step.
void AgentTexteur::RendsLaMainAuTexteur(int /*sorte*/)
{
    if (EstDansApplication()) return;
    if (auto& suspends = SuspensionGenerale(); suspends)
        suspends();
    else
        gApplicationSuspendue.store(true, std::memory_order_release);
    RetourneAuTexteur();
}

// Counts from monDebutSelection, so it must follow RemplaceMot, which sets it.
void AgentTexteur::SelectionneApresRemplace(std::int32_t n)
{
    SelectionneDansCopie(monDebutSelection, monDebutSelection + n, -1);
}

// ---- Names

void AgentTexteur::MetsNomTexteur(const char* nom)
{
    // A null name becomes an empty one, and a long one is cut to 255 bytes.
    monNomTexteur = nom == nullptr ? std::string() : std::string(nom).substr(0, 255);
}

void AgentTexteur::MetsNomDocument(const std::string& nom)
{
    monNomDocument = nom.substr(0, 255);
}

// Compares the number each text begins with; reading stops at the first character that is no
// digit, so «1250.3» counts as 1250. A version fits when it lies within the hundred that starts at
// the reference: for 1200, from 1200 to 1299, but neither 1199 nor 1300. A null text fits nothing.
bool AgentTexteur::EstVersionCompatible(const char* version, const char* reference)
{
    if (version == nullptr || reference == nullptr) return false;
    const long v = std::strtol(version, nullptr, 10);
    const long r = std::strtol(reference, nullptr, 10);
    return v >= r && v < r + 100;
}

// ---- The copy

void AgentTexteur::VersHote(std::int32_t& /*debut*/, std::int32_t& /*fin*/) const
{
    // The copy holds the host's units one for one.
}

// The end is not included. A range that does not lie wholly in the copy gives an empty text, not
// the part that would fit.
std::u16string AgentTexteur::DonneTexteCopie(std::int32_t debut, std::int32_t fin) const
{
    if (debut < 0 || fin < debut || static_cast<std::size_t>(fin) > maCopieTexte.size()) return {};
    return maCopieTexte.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut));
}

UniChaine AgentTexteur::DonneSousChaineCopie(std::int32_t a, std::int32_t b) const
{
    if (a < 0 || a >= b || static_cast<std::size_t>(b) > maCopieTexte.size()) return UniChaine();
    return UniChaine(reinterpret_cast<const UniChar*>(maCopieTexte.data() + a), b - a);
}

// Reads one block at most into a copy that already has its full length, and returns the number of
// units that became known. Zero means that nothing was read, and it ends the loop of LisJusqua.
std::int32_t AgentTexteur::LisBloc(std::int32_t a, std::int32_t b, std::int32_t& fin)
{
    fin = a;
    // One unit less than the block size: with blocks of 1000 units, a reading from 0 ends at 999
    // at the latest.
    const std::int32_t c = std::min(b, a + TailleBlocDeTexte() - 1);
    if (a >= c || a < 0) return 0;
    // The room the copy has from here, zero when the start is past its end; the direct reading is
    // told not to go beyond it.
    const std::int32_t place =
        std::min<std::int32_t>(c - a, std::max<std::int32_t>(0, static_cast<std::int32_t>(maCopieTexte.size()) - a));
    if (std::int32_t n = 0; LisBlocDansCopie(a, c, place, n)) {
        fin = a + n;
        return n;
    }
    // The copy changes here without its analyser form.
    PerdsFormeSuivie();
    UniChaine bloc;
    DonneBloc(a, c, bloc);
    // The filter runs before the length is taken, so the count below is that of the units really
    // stored.
    FiltreTexte(bloc);
    const std::u16string_view vue = bloc.Vue();
    // Held to the range asked for, then to the room left. As many units are replaced as are put
    // in, so the copy keeps its length and the positions after the block stay right.
    std::int32_t n = std::min<std::int32_t>(static_cast<std::int32_t>(vue.size()), c - a);
    if (static_cast<std::size_t>(a + n) > maCopieTexte.size())
        n = std::max<std::int32_t>(0, static_cast<std::int32_t>(maCopieTexte.size()) - a);
    maCopieTexte.replace(static_cast<std::size_t>(a), static_cast<std::size_t>(n), vue.substr(0, n));
    fin = a + n;
    return n;
}

// Goes on block by block until the end or the first block that brings nothing. The position
// returned can therefore fall short of the one asked for, and the units after it keep their
// not-read mark.
std::int32_t AgentTexteur::LisJusqua(std::int32_t de, std::int32_t jusqua)
{
    std::int32_t position = de;
    while (position < jusqua) {
        std::int32_t fin = position;
        if (LisBloc(position, jusqua, fin) <= 0) break;
        position = fin;
    }
    return position;
}

// Cuts the stretch between the two positions into sentences and returns the start of the last one,
// counted from `depuis`: for a stretch from 100 whose last sentence starts at 140, the result is
// 40. Callers add `depuis` back. It is -1 when the stretch is empty or holds no sentence.
std::int32_t AgentTexteur::DebutPhraseAvant(std::int32_t depuis, std::int32_t pos)
{
    if (pos <= depuis) return -1;
    int longueur = 0;
    const std::u16string morceau =
        maCopieTexte.substr(static_cast<std::size_t>(depuis), static_cast<std::size_t>(pos - depuis));
    std::unique_ptr<char[]> octets = VersAnalyseur(morceau, longueur);
    if (octets == nullptr) return -1;
    Analex* analex = AnalexDe(monCorrecteur);
    std::int32_t suivante = 0;
    std::int32_t trouve = -1;
    while (suivante < longueur) {
        std::int32_t debut = 0;
        std::int16_t espaces = 0;
        std::int16_t sauts = 0;
        std::uint8_t autre = 0;
        const std::int32_t avant = suivante;
        const std::int32_t n =
            DonnePhraseSuivante(analex, octets.get(), longueur, suivante, nullptr, 0, debut, espaces, sauts, autre);
        // A cutter that does not move forward would keep this loop turning for ever.
        if (n <= 0 || suivante <= avant) break;
        if (debut <= longueur - 1) trouve = debut;
    }
    return trouve;
}

// Asks the host for the end of the frame that holds the position. Whatever goes wrong, an
// exception or no frame (-1), the end of the document is the answer, so callers need not handle a
// failure.
std::int32_t AgentTexteur::DonneFinParagraphe(std::int32_t pos)
{
    try {
        std::int32_t a = pos;
        std::int32_t b = pos;
        VersHote(a, b);
        const std::int32_t fin = DonnePosFinBoite(a);
        if (a != maFinDocument && fin != -1) return std::clamp(fin, 0, maFinDocument);
    } catch (...) {
    }
    return maFinDocument;
}

bool AgentTexteur::EstApresFinParagraphe(std::int32_t a, std::int32_t b, std::int32_t c)
{
    if (b > maFinDocument) return true;
    // A caret counts as past the paragraph when it stands at the sentence's end and the paragraph
    // of the unit before it ends there too. The test on zero keeps that unit inside the text.
    return a == b && b == c && b > 0 && DonneFinParagraphe(b - 1) == b;
}

void AgentTexteur::DonneParagraphe(std::int32_t a, std::int32_t b, std::int32_t& longueur, std::int32_t& debut)
{
    // A caret belongs to the paragraph it closes, so the unit before it is used. With paragraph
    // ends at 10, 25 and 40 and the caret at 25, the position is 24 and the end 25; the walk below
    // goes to 10 and stops at 25, past 24. The start is 10 and the length 15.
    const std::int32_t p = (a == b && a > 0) ? a - 1 : a;
    const std::int32_t fin = DonneFinParagraphe(p);
    debut = 0;
    // The last paragraph end below it, walking from 0.
    std::int32_t f = 0;
    while (f < p) {
        const std::int32_t suivante = DonneFinParagraphe(f);
        if (suivante <= f || suivante > p) break;
        debut = suivante;
        f = suivante;
    }
    longueur = fin - debut;
}

// Gives the copy the document's length before anything is read, so each block can be put at its
// own position. When the form is followed, a byte text of the same length is filled beside it.
void AgentTexteur::RemplisCopieNonLue()
{
    RemplisNonLue(maCopieTexte, maFinDocument);
    maFormeSuivieValable = false;
    maFormeSuivie.reset();
    maLongueurFormeSuivie = 0;
    char octet = 0;
    // If the not-read mark has no byte of its own, no form is followed, and the callers convert
    // the whole copy after the reading.
    if (!monSuiviForme || !conversions::OctetPourAnalyseur(kNonLu, octet)) return;
    const auto n = static_cast<std::size_t>(maCopieTexte.size());
    maFormeSuivie.reset(new char[n + 1]);
    std::memset(maFormeSuivie.get(), octet, n);
    maFormeSuivie[n] = '\0';
    maLongueurFormeSuivie = static_cast<std::int32_t>(n);
    maFormeSuivieValable = true;
}

// Gives the place in the followed form that matches a range of the copy, or null when the two are
// no longer the same length or the range does not fit. The limit is written as a subtraction so
// that adding two large numbers cannot overflow.
char* AgentTexteur::FormeSuivie(std::int32_t a, std::int32_t n)
{
    if (!maFormeSuivieValable || a < 0 || n < 0 || n > maLongueurFormeSuivie - a ||
        maLongueurFormeSuivie != static_cast<std::int32_t>(maCopieTexte.size()))
        return nullptr;
    return maFormeSuivie.get() + a;
}

// Chooses the zone, then reads it. It needs the positions of SynchronisePositions, as the copy
// takes its length from them. The first block is read early because the start of the zone depends
// on whether letters follow the caret; the rest is read once the zone is settled.
void AgentTexteur::LisZoneDeTravail()
{
    // 1.
    RemplisCopieNonLue();
    // 2.
    if (monModeDocumentEntier)
        monModeZone = kZoneToutLeTexte;
    else if (monModeZone == kZoneAChoisir)
        monModeZone = monDebutSelection != maFinSelection ? kZoneSelection : kZoneJusquALaFin;
    // 3.
    const std::int32_t a = std::clamp(DonneDebutAnalyse(), 0, maFinDocument);
    // For the whole text the caret does not count: the zone starts where the analysis does, and
    // the search for a sentence start below is left out.
    const std::int32_t b = monModeZone == kZoneToutLeTexte ? a : std::clamp(monDebutSelection, 0, maFinDocument);
    std::int32_t finLue = b;
    if (monModeZone == kZoneSelection) {
        // 4.
        monDebutZone = b;
        maFinZone = std::clamp(maFinSelection, b, maFinDocument);
        LisBloc(b, maFinZone, finLue);
    } else {
        // 5.
        maFinZone = maFinDocument;
        if (a == b) {
            monDebutZone = b;
            LisBloc(b, maFinZone, finLue);
        } else {
            // Looks back 1024 units at most, then moves forward over paragraph ends up to the
            // caret. With the caret at 3000 the search starts at 1976; with ends at 2100, 2800 and
            // 3500 it stops at 2800, the start of the caret's paragraph.
            std::int32_t f = std::max(a, b - 1024);
            for (;;) {
                const std::int32_t p = DonneFinParagraphe(f);
                if (p <= f || p >= maFinDocument || p > b) break;
                f = p;
            }
            LisBloc(f, maFinZone, finLue);
            std::int32_t debut = f;
            // No letter or digit in the block after the caret means that nothing there needs
            // correcting: the zone then starts at the beginning of the analysed text, as when the
            // caret stands at the end of a finished text.
            if (SansLettre(maCopieTexte, b, finLue)) {
                if (a != f) {
                    LisBloc(a, maFinZone, finLue);
                    debut = a;
                }
            } else if (!(f == a && SansLettre(maCopieTexte, f, b))) {
                // Otherwise the zone starts with the sentence that holds the caret, not in the
                // middle of it. If none is found, it starts at the caret when the full 1024 units
                // were searched, else at the paragraph's start.
                const std::int32_t h = DebutPhraseAvant(f, b);
                if (h >= 0)
                    debut = f + h;
                else if (b - f == 1024)
                    debut = b;
            }
            monDebutZone = debut;
        }
    }
    // 6.
    if (monDebutZone == a && maFinZone == maFinDocument) monModeZone = kZoneToutLeTexte;
    // 7.
    LisJusqua(finLue, maFinZone);
}

// Moves the end back only, and changes the mode to match: a zone that ran from a point to the end
// now has both its ends fixed, and one over the whole text has its end fixed.
// DefinisZoneSelonPhrases reads the mode to know which ends to take from the cells.
void AgentTexteur::ReduisFinZone(std::int32_t pos)
{
    if (pos >= maFinZone) return;
    maFinZone = pos;
    if (monModeZone == kZoneJusquALaFin)
        monModeZone = kZoneSelection;
    else if (monModeZone == kZoneToutLeTexte)
        monModeZone = kZoneJusquAFin;
}

std::int32_t AgentTexteur::BorneParagraphe(std::int32_t position, std::int32_t& paragraphe)
{
    // The end found last is kept by the caller and serves until the walk reaches it, which saves a
    // question to the host for each sentence. Callers start with -1, so that the first call looks
    // it up.
    if (position >= paragraphe) {
        const std::int32_t p = DonneFinParagraphe(position);
        // An end that does not move forward bounds nothing more: the rest
        // of the text is read as one paragraph, none of it left out.
        paragraphe = p > position ? p : std::numeric_limits<std::int32_t>::max();
    }
    return paragraphe;
}

void AgentTexteur::DecoupeFenetre(CtrlCorrecteur* ctrl, const char* octets, std::int32_t debut, std::int32_t fin,
                                  Liste& cellules, std::int32_t limite)
{
    // The cutter is kept from one window to the next and made again only for another controller.
    if (monDecoupeur == nullptr || monCtrlDecoupeur != ctrl) {
        monDecoupeur = std::make_unique<DecoupeurPhrases>(ctrl);
        monCtrlDecoupeur = ctrl;
    }
    DecoupeurPhrases& decoupeur = *monDecoupeur;
    // The cutter outlives the window, so what it noted of the previous one is cleared.
    decoupeur.mesPhrasesCoupees.clear();
    std::int32_t position = std::max(debut, 0);
    CellulePhrase* precedente = nullptr;
    Analex* analex = AnalexDe(ctrl);
    // The sentences are cut within the paragraph (the host's frame) that
    // holds the walk, its end found again each time the walk reaches it.
    std::int32_t paragraphe = -1;
    while (position < fin) {
        const std::int32_t p = BorneParagraphe(position, paragraphe);
        const std::int32_t bout = std::min(fin, p);
        // The text read past the window tells how its last sentence ends and
        // what follows it, as a reading of the whole text would; no sentence
        // starting there is cut, nor one running past the window.
        const std::int32_t lu = std::min(std::max(limite, fin), p);
        std::int32_t suivante = position;
        // The first cut sees the text after the window. With the window ending at 500, text read
        // up to 620 and the paragraph going on to 900, the cutter sees 620 while the window's
        // bound is 500.
        DecoupeurPhrases::Coupe c = decoupeur.CoupePhrase(analex, octets, lu, suivante);
        if (lu > bout) {
            // Text past the bound is in view only when the window ends before the paragraph does,
            // so a sentence starting there means that the window is finished.
            if (c.longueur > 0 && c.debut >= bout) break;
            if (c.longueur > 0 && c.debut + c.longueur > bout) {
                // A sentence running past the window is cut again from the same position, this
                // time with the window's end as the end of the text: one from 480 to 530 then
                // stops at 500.
                suivante = position;
                c = decoupeur.CoupePhrase(analex, octets, bout, suivante);
            }
        }
        if (suivante <= position) break;
        position = suivante;
        // Only blanks were passed over: the walk has moved on, but there is no cell to make.
        if (c.longueur < 1) continue;
        // The last sentence of a paragraph before the end of the document
        // (only blanks and line ends after it, in the text at hand) is
        // followed by a section break.
        if (p < maFinDocument && p <= lu && DecoupeurPhrases::FinDuTexte(octets, p, position))
            c.sautsApres = kSautsFinParagraphe;
        decoupeur.AjouteCoupe(octets, 0, position, c, precedente, cellules);
    }
}

// The order matters: the pending edit is ended first, so that the positions read next are final,
// and the zone is chosen from those positions. A host failure gives false; an exception while the
// cells are made is passed on, once the list is back to its former length.
bool AgentTexteur::DecoupeTexteEnPhrases(CtrlCorrecteur* ctrl, ListeD* cellules, Liste* delimiteurs, Tas* tas)
{
    if (ctrl == nullptr || cellules == nullptr || DocEstMort()) return false;
    // The copy's analyser form is made as the zone is read, when every
    // byte of it is its unit's; else from the copy afterwards.
    std::unique_ptr<char[]> forme;
    int longueurForme = 0;
    try {
        FinaliseEdition();
        SynchronisePositions();
        // Followed during this reading alone; it is switched off again both after a success and in
        // the catch, so that other readings do not pay for it.
        monSuiviForme = true;
        LisZoneDeTravail();
        monSuiviForme = false;
        // The followed form serves only if it still covers the copy unit for unit. Otherwise the
        // copy is converted below, with the same result but a second pass over the text.
        if (maFormeSuivieValable && maLongueurFormeSuivie == static_cast<std::int32_t>(maCopieTexte.size()) &&
            maLongueurFormeSuivie > 0) {
            forme = std::move(maFormeSuivie);
            longueurForme = maLongueurFormeSuivie;
        }
        maFormeSuivieValable = false;
        maFormeSuivie.reset();
        maLongueurFormeSuivie = 0;
    } catch (...) {
        monSuiviForme = false;
        maFormeSuivieValable = false;
        maFormeSuivie.reset();
        EchecHote();
        return false;
    }
    // The cells go straight to the caller's list; on a failure the ones
    // made are taken back and deleted.
    const auto avant = cellules->Grandeur;
    try {
        int longueur = longueurForme;
        std::unique_ptr<char[]> octets = forme != nullptr ? std::move(forme) : VersAnalyseur(maCopieTexte, longueur);
        // A text whose form is shorter than the copy (cut at a NUL) is read
        // up to the form's end only: past it are no bytes.
        const std::int32_t fin = std::min(maFinZone, longueur);
        if (octets != nullptr && longueur > 0 && fin > monDebutZone) {
            // The marks are paired over the same window as the cells, with the zone's start as
            // offset, so both use positions in the copy.
            AppaireMarquesTexte(delimiteurs, tas, octets.get() + monDebutZone, fin - monDebutZone, monDebutZone);
            DecoupeFenetre(ctrl, octets.get(), monDebutZone, fin, *cellules);
        }
    } catch (...) {
        while (cellules->Grandeur > avant) delete static_cast<CellulePhrase*>(cellules->EnleveDernier());
        throw;
    }
    // Without a cell, the cells end where the zone begins; otherwise they end with the last one.
    maFinCellules = monDebutZone;
    if (cellules->Grandeur > avant) {
        const auto* derniere = static_cast<const CellulePhrase*>(cellules->Fin->donnee);
        maFinCellules = derniere->monDebut + derniere->maLongueur;
    }
    // The bounds of the text already cut: LisFenetreBloc goes on from them, before the lower one
    // or after the upper one.
    maPosMinLue = monDebutZone;
    maPosMaxLue = maFinZone;
    try {
        SynchroFinie();
    } catch (...) {
        // The next reading finds the text changed.
    }
    return true;
}

bool AgentTexteur::DecoupeBlocEnPhrases(CtrlCorrecteur* ctrl, ListeD* cellules, Liste* delimiteurs, Tas* tas)
{
    return DecoupeTexteEnPhrases(ctrl, cellules, delimiteurs, tas);
}

// Adds one block of cells: the first window for 0, the one before the text already read for a
// negative direction, the one after it for a positive one. It returns the number of cells added;
// zero stands for a failure as well as for no more text.
std::int32_t AgentTexteur::LisBlocEnCellules(CtrlCorrecteur* ctrl, std::int16_t sens, ListeD* cellules,
                                             Liste* delimiteurs, Tas* tas, Tas* tasBlocs)
{
    if (ctrl == nullptr || cellules == nullptr || tasBlocs == nullptr || DocEstMort()) return 0;
    if (sens == 0) {
        // The host as the whole-zone reading takes it: its pending edit
        // ended, its positions read again.
        try {
            FinaliseEdition();
            SynchronisePositions();
        } catch (...) {
            EchecHote();
            return 0;
        }
    }
    std::unique_ptr<char[]> octets;
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    std::int32_t finLue = 0;
    try {
        if (!LisFenetreBloc(sens, delimiteurs, tas, false, octets, debut, fin, &finLue)) return 0;
    } catch (...) {
        return 0;
    }
    // The window cut as the whole zone is, seeing the text read after it.
    Liste locale;
    // The cells are first put in a list of their own, so that if cutting fails the caller's list
    // has not been touched and the cells made are deleted here.
    try {
        DecoupeFenetre(ctrl, octets.get(), debut, fin, locale, finLue);
    } catch (...) {
        while (locale.Grandeur > 0) delete static_cast<CellulePhrase*>(locale.EnlevePremier());
        return 0;
    }
    std::int32_t faites = 0;
    // The cells pass to the caller's list in text order and at its end, also for a block that lies
    // before the earlier ones.
    while (locale.Grandeur > 0) {
        cellules->AjouteFin(locale.EnlevePremier());
        ++faites;
    }
    return faites;
}

bool AgentTexteur::LisFenetreBloc(int sens, Liste* marques, Tas* tasMarques, bool zoneConnue,
                                  std::unique_ptr<char[]>& octets, std::int32_t& debut, std::int32_t& fin,
                                  std::int32_t* finLue)
{
    // Finds the next window to cut: its bounds are set, widened for the reading, then moved to
    // sentence starts so that successive windows meet between two sentences. It returns false,
    // with nothing to cut, when the text is used up in that direction.
    octets.reset();
    std::int32_t lu = 0;
    const std::int32_t analyse = std::clamp(DonneDebutAnalyse(), 0, std::max(maFinDocument, 0));
    debut = 0;
    fin = 0;
    // The zone has been read already, so only its bounds are taken. The end of the reading stays
    // 0, and the limit given back further down becomes the window's own end.
    if (zoneConnue) {
        debut = monDebutZone;
        fin = maFinZone;
    } else {
        std::int32_t lectureDebut = 0;
        if (sens == 0) {
            // A first block starts from an empty copy. The bounds are set the wrong way round, the
            // lower at the end and the upper at 0, so that the minimum and maximum taken below
            // give exactly this window.
            RemplisNonLue(maCopieTexte, maFinDocument);
            maPosMinLue = maFinDocument;
            maPosMaxLue = 0;
            // Unless the mode asks for the whole text, a margin of 300 units is taken before the
            // zone. For a zone starting at 2000 the window starts at 1700, and the reading 1024
            // units earlier, at 676, to find where the sentence at 1700 begins.
            debut = monModeZone == kZoneToutLeTexte ? analyse
                                                    : std::max(analyse, std::min(maFinDocument, monDebutZone) - 300);
            fin = (monModeZone == kZoneToutLeTexte || monModeZone == kZoneJusquALaFin)
                      ? maFinDocument
                      : std::min(maFinDocument, maFinZone + 300);
            lectureDebut = std::max(analyse, debut - 1024);
        } else if (sens < 0) {
            // Up to 4096 units before the text already read. If that starts at 10000, the window
            // is 5904 to 10000 and the reading starts at 4880.
            debut = std::max(analyse, maPosMinLue - 4096);
            fin = maPosMinLue;
            lectureDebut = std::max(analyse, debut - 1024);
        } else {
            debut = maPosMaxLue;
            fin = std::min(maFinDocument, maPosMaxLue + 4096);
            lectureDebut = debut;
        }
        // Nothing is left on this side.
        if (fin <= debut) return false;
        const std::int32_t finAvant = maPosMaxLue;
        lu = LisJusqua(lectureDebut, fin);
        // The host may give less than was asked; the window then ends where the reading stopped.
        fin = std::min(fin, lu);
        // A previous block ends where the text read before begins.
        if (sens < 0) lu = std::max(lu, finAvant);
        // Moves the start back to the last sentence that begins before it, so the window does not
        // open in mid-sentence. At the start of the analysis there is nothing earlier to look for.
        if (sens <= 0 && debut != analyse) {
            const std::int32_t h = DebutPhraseAvant(lectureDebut, debut);
            if (h >= 0) debut = lectureDebut + h;
        }
        // The last sentence of a window that stops before the end of the document may be
        // incomplete. The window's end goes back to where that sentence starts, and the next block
        // takes it whole. A tab or a bar as last unit is taken as a finished end.
        if (sens >= 0 && fin != maFinDocument && fin > debut) {
            const char16_t dernier = maCopieTexte[static_cast<std::size_t>(fin - 1)];
            if (dernier != u'\t' && dernier != u'|') {
                const std::int32_t h = DebutPhraseAvant(debut, fin);
                if (h >= 0) {
                    const std::int32_t p = debut + h;
                    // Moved only if something is left: a following block must still go past the
                    // text already read, or the walk would stand still, and a first one must still
                    // cover the zone.
                    if ((sens > 0 && p > maPosMaxLue) || (sens == 0 && p >= maFinZone)) fin = p;
                }
            }
        }
        maPosMinLue = std::min(maPosMinLue, debut);
        maPosMaxLue = std::max(maPosMaxLue, fin);
    }
    if (fin <= debut) return false;
    int longueur = 0;
    octets = VersAnalyseur(maCopieTexte, longueur);
    if (octets == nullptr) return false;
    // The byte form can be shorter than the copy, and the window may not go past its last byte.
    fin = std::min(fin, longueur);
    if (fin <= debut) return false;
    if (finLue != nullptr) *finLue = std::clamp(lu, fin, longueur);
    // The block's marks: before the list's for a previous block.
    if (marques != nullptr && tasMarques != nullptr) {
        // The marks are paired into a list of their own, so that they can be put before or after
        // the caller's as one group.
        Liste locales;
        AppaireMarquesTexte(&locales, tasMarques, octets.get() + debut, fin - debut, debut);
        if (sens < 0) {
            // For a previous block they go to the front one by one in reverse: with A and B found
            // before an existing C, B is placed first, then A, which gives A, B, C.
            std::vector<void*> v;
            while (locales.Grandeur > 0) v.push_back(locales.EnlevePremier());
            for (auto it = v.rbegin(); it != v.rend(); ++it) marques->AjouteDebut(*it);
        } else {
            while (locales.Grandeur > 0) marques->AjouteFin(locales.EnlevePremier());
        }
    }
    return true;
}

std::int32_t AgentTexteur::DecoupeBlocEnPhrases(Tas* tas, PhraseBloc*** phrases, int sens, Liste* marques,
                                                Tas* tasMarques, bool zoneConnue)
{
    // The result is null until the whole table is ready, so a caller that gets 0 has no half-made
    // table to look at.
    if (phrases != nullptr) *phrases = nullptr;
    if (tas == nullptr || phrases == nullptr) return 0;
    try {
        std::unique_ptr<char[]> octets;
        std::int32_t debut = 0;
        std::int32_t fin = 0;
        if (!LisFenetreBloc(sens, marques, tasMarques, zoneConnue, octets, debut, fin)) return 0;
        std::vector<PhraseBloc*> faites;
        Analex* analex = AnalexDe(monCorrecteur);
        // A cutter for this call alone, made without a controller; the one kept for DecoupeFenetre
        // is not disturbed.
        DecoupeurPhrases decoupeur(nullptr);
        std::int32_t suivante = debut;
        std::int32_t paragraphe = -1;
        while (suivante < fin) {
            const std::int32_t avant = suivante;
            const std::int32_t bout = std::min(fin, BorneParagraphe(suivante, paragraphe));
            DecoupeurPhrases::Coupe c = decoupeur.CoupePhrase(analex, octets.get(), bout, suivante);
            if (suivante <= avant) break;
            if (c.longueur <= 0) continue;
            if (paragraphe < maFinDocument && paragraphe <= fin &&
                DecoupeurPhrases::FinDuTexte(octets.get(), paragraphe, suivante))
                c.sautsApres = kSautsFinParagraphe;
            // Sentences, texts and table all lie in the caller's heap and live as long as it does;
            // nothing here deletes them, even when the method ends with 0.
            auto* p = static_cast<PhraseBloc*>(tas->Alloue(sizeof(PhraseBloc)));
            new (p) PhraseBloc;
            p->texte = static_cast<char*>(tas->Alloue(static_cast<std::size_t>(c.longueur) + 1));
            // The cutter's own copy changes with the next sentence, so the bytes are taken now.
            // The closing zero is added after them, in the extra byte allocated above.
            std::memcpy(p->texte, decoupeur.DonneCopie(), static_cast<std::size_t>(c.longueur));
            p->texte[c.longueur] = 0;
            p->debut = c.debut;
            p->espacesApres = c.espacesApres;
            p->sautsApres = c.sautsApres;
            p->suiviAutre = c.finAutre;
            faites.push_back(p);
        }
        if (faites.empty()) return 0;
        auto** tableau = static_cast<PhraseBloc**>(tas->Alloue(sizeof(PhraseBloc*) * faites.size()));
        std::copy(faites.begin(), faites.end(), tableau);
        *phrases = tableau;
        return static_cast<std::int32_t>(faites.size());
    } catch (...) {
        return 0;
    }
}

// An empty range within the text is a success with no marks. One that goes past the analyser bytes
// is refused before any of them is read.
bool AgentTexteur::AppaireMarquesZone(Liste* delimiteurs, Tas* tas, std::int32_t debut, std::int32_t fin)
{
    if (delimiteurs == nullptr || tas == nullptr || debut < 0 || fin < debut) return false;
    int longueur = 0;
    std::unique_ptr<char[]> octets = VersAnalyseur(maCopieTexte, longueur);
    if (fin > longueur || (octets == nullptr && fin > debut)) return false;
    if (fin > debut) AppaireMarquesTexte(delimiteurs, tas, octets.get() + debut, fin - debut, debut);
    return true;
}

void AgentTexteur::DefinisZoneSelonPhrases(ListeD* cellules)
{
    // Starts from the widest zone and brings in the ends that the mode fixes: the start from the
    // first cell, the end from the last. With no cells the zone stays the whole analysed text.
    monDebutZone = DonneDebutAnalyse();
    maFinZone = maFinDocument;
    if (cellules != nullptr && cellules->Grandeur > 0) {
        const auto* premiere = static_cast<const CellulePhrase*>(cellules->Debut->donnee);
        const auto* derniere = static_cast<const CellulePhrase*>(cellules->Fin->donnee);
        if (monModeZone == kZoneJusquALaFin || monModeZone == kZoneSelection) monDebutZone = premiere->monDebut;
        if (monModeZone == kZoneSelection || monModeZone == kZoneJusquAFin)
            maFinZone = derniere->monDebut + derniere->maLongueur;
        maFinCellules = derniere->monDebut + derniere->maLongueur;
    }
    SynchroFinie();
}

// ---- The selected word

const char* AgentTexteur::DonneMotSelectionne()
{
    // Returns a buffer shared by all agents, good until the next call that fills it; the same word
    // is kept in UTF-8 in monMotSelectionne. It may also move the selection, the remembered one
    // and the host's, onto the word found.
    gTampon[0] = 0;
    monMotSelectionne.clear();
    const bool vide = monDebutSelection >= maFinSelection;
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    // A caret only: 100 units on each side are read, and the word is looked for around it.
    if (vide) {
        debut = std::max(0, monDebutSelection - 100);
        fin = std::min(maFinDocument, monDebutSelection + 100);
    } else {
        debut = monDebutSelection;
        fin = std::min(maFinSelection, monDebutSelection + kTailleTampon - 1);
    }
    UniChaine lu;
    if (fin > debut) DonneTexteSelectionnay(debut, fin, lu);
    FiltreTexte(lu);
    // Cut to the buffer's size less one, which leaves room for the closing zero.
    maChaineTravail.assign(lu.Vue().substr(0, kTailleTampon - 1));
    const std::u16string& t = maChaineTravail;
    const auto n = static_cast<std::int32_t>(t.size());
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (vide) {
        std::int32_t c = std::clamp(monDebutSelection - debut, 0, n);
        while (c < n && t[c] == kNonLu) ++c;
        // A caret after blanks, with no word starting at it, goes back to the word before: in «le
        // chat  » with the caret at the end, it moves to just after «chat».
        if (c > 0 && (c == n || !EstMotOuTrait(t[c])) && EstSeparateur(t[c - 1]))
            while (c > 0 && EstSeparateur(t[c - 1])) --c;
        a = c;
        b = c;
        while (a > 0 && EstMotOuTrait(t[a - 1])) --a;
        while (b < n && EstMotOuTrait(t[b])) ++b;
        // An apostrophe after the word.
        while (b < n && EstApostrophe(t[b]) && b > a) {
            // After an elided word the apostrophe is its last unit: from the «l» of «l'arbre» the
            // word is «l'». In any other word what follows is joined: from «aujourd» the end goes
            // from 7 to 11, taking in «hui».
            if (EstElision(t, a, b)) {
                ++b;
                break;
            }
            std::int32_t e = b + 1;
            while (e < n && EstMotOuTrait(t[e])) ++e;
            // Nothing follows the apostrophe, so it is a closing quote and stays outside the word.
            if (e == b + 1) break;
            b = e;
        }
        // An apostrophe before the word.
        while (a > 0 && EstApostrophe(t[a - 1])) {
            std::int32_t d = a - 1;
            while (d > 0 && EstMotOuTrait(t[d - 1])) --d;
            // The same rule backwards: from «arbre» the «l'» before it is elided and left out,
            // while from «hui» the start goes back to the beginning of «aujourd'hui».
            if (d == a - 1 || EstElision(t, d, a - 1)) break;
            a = d;
        }
        // The word is held to 100 units before blanks and hyphens are taken off both its ends.
        b = std::min(b, a + 100);
        while (a < b && (EstSeparateur(t[a]) || t[a] == u'-')) ++a;
        while (b > a && (EstSeparateur(t[b - 1]) || t[b - 1] == u'-')) --b;
    } else {
        // With a real selection the text starts at its first letter or digit and stops at the
        // first line control.
        a = 0;
        while (a < n && !EstLettreOuChiffre(t[a])) ++a;
        b = a;
        while (b < n && !EstControleLigne(t[b])) ++b;
        if (b - a > 100) {
            b = a + 100;
            // The limit of 100 units may fall inside a word: the end goes back while there is a
            // letter or digit on both sides of it. If that leads back to the start, the text is a
            // single long word and is cut at 100 after all.
            std::int32_t e = b;
            while (e > a && EstLettreOuChiffre(t[e - 1]) && e < n && EstLettreOuChiffre(t[e])) --e;
            if (e > a) b = e;
        }
        while (b > a && !EstLettreOuChiffre(t[b - 1])) --b;
        // A selection without a letter or digit is kept whole, rather than giving an empty word.
        if (b <= a) {
            a = 0;
            b = n;
        }
    }
    const UniChaine mot(reinterpret_cast<const UniChar*>(t.data() + a), b - a);
    mot.PreteCString(UniChaine::kCodageMacRoman, kTailleTampon, gTampon);
    gTampon[kTailleTampon - 1] = 0;
    monMotSelectionne = mot.PreteCString(UniChaine::kCodageUTF8);
    const std::int32_t nouveauDebut = debut + a;
    const std::int32_t nouvelleFin = debut + b;
    // The host is asked only if the word differs from the selection, and an empty word leaves the
    // selection alone. The word is returned even if the host refuses the new selection.
    if (b > a && (nouveauDebut != monDebutSelection || nouvelleFin != maFinSelection)) {
        monDebutSelection = nouveauDebut;
        maFinSelection = nouvelleFin;
        try {
            SelectionneDansCopie(nouveauDebut, nouvelleFin, -1);
        } catch (...) {
        }
    }
    maChaineTravail.clear();
    return gTampon;
}

// ---- Ranges

bool AgentTexteur::EtendIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t /*finPhrase*/,
                                   std::int32_t& debutEtendu, std::int32_t& finEtendu, std::int32_t longueurMax)
{
    // Widens a range within its paragraph until it is `longueurMax` long, first after it, then
    // before it with what is left. For 50 to 54 and a maximum of 9 there are 5 units to add; if
    // the paragraph ends at 57, three go after and two before, giving 48 to 57. A special
    // character, or a line control where these are not allowed, stops either side. False means
    // unchanged.
    debutEtendu = debut;
    finEtendu = fin;
    if (fin - debut >= longueurMax) return false;
    std::int32_t longueurParagraphe = 0;
    std::int32_t debutParagraphe = 0;
    DonneParagraphe(debut, fin, longueurParagraphe, debutParagraphe);
    const std::int32_t finParagraphe = debutParagraphe + longueurParagraphe;
    if (longueurParagraphe <= 0 || finParagraphe > maFinDocument) return false;
    const std::u16string speciaux = DonneCaracteresSpeciaux();
    const bool retours = PermetsRetourDeCharriot();
    std::int32_t reste = longueurMax - (fin - debut);
    const std::int32_t apres = std::min(reste, finParagraphe - fin);
    std::int32_t f = fin;
    while (f < fin + apres && f < static_cast<std::int32_t>(maCopieTexte.size())) {
        const char16_t c = maCopieTexte[static_cast<std::size_t>(f)];
        if (speciaux.find(c) != std::u16string::npos || (!retours && EstControleLigne(c))) break;
        ++f;
    }
    reste -= f - fin;
    std::int32_t d = debut;
    while (reste > 0 && d > debutParagraphe && d > 0) {
        const char16_t c = maCopieTexte[static_cast<std::size_t>(d - 1)];
        if (speciaux.find(c) != std::u16string::npos || (!retours && EstControleLigne(c))) break;
        --d;
        --reste;
    }
    debutEtendu = d;
    finEtendu = f;
    return d != debut || f != fin;
}

void AgentTexteur::LisTexteIntervalle(std::int32_t& debut, std::int32_t& fin, std::int32_t& finPhrase, UniChaine& texte)
{
    // Only an empty range is changed: it takes in one neighbouring unit, so that there is
    // something to compare with the host.
    if (debut != fin) return;
    const std::int32_t p = debut;
    const auto n = static_cast<std::int32_t>(maCopieTexte.size());
    auto avant = [&] {
        debut = p - 1;
        fin = p;
        if (p - 1 < n) texte.AjouteDebut(static_cast<UniChar>(maCopieTexte[static_cast<std::size_t>(p - 1)]));
    };
    // At the end of a paragraph, or past the document, the unit before is taken; the one after
    // belongs to another paragraph or does not exist.
    if (p > 0 && (p > maFinDocument || (p == finPhrase && DonneFinParagraphe(p - 1) == p))) {
        avant();
        return;
    }
    if (p >= n) {
        if (p > 0) avant();
        return;
    }
    const char16_t c = maCopieTexte[static_cast<std::size_t>(p)];
    const bool finParagraphe = DonneFinParagraphe(p) == p;
    const bool special = DonneCaracteresSpeciaux().find(c) != std::u16string::npos ||
                         (!PermetsRetourDeCharriot() && EstControleLigne(c));
    // A special unit after the caret cannot serve, so the one before is taken, unless the caret
    // stands at a paragraph end that lies inside the sentence.
    if (p > 0 && !(finParagraphe && p < finPhrase) && special) {
        avant();
        return;
    }
    fin = p + 1;
    texte.AjouteDebut(static_cast<UniChar>(c));
}

UniChaine AgentTexteur::LisTexte(std::int32_t& debut, std::int32_t& fin, std::int32_t& finPhrase)
{
    // When the copy stands for the host, the range is left as it is. Otherwise the caller's bounds
    // may come back widened by one unit, and the text returned is that unit.
    if (maCopieFaitFoi) return DonneSousChaineCopie(debut, fin);
    UniChaine texte;
    LisTexteIntervalle(debut, fin, finPhrase, texte);
    return texte;
}

bool AgentTexteur::VerifieTexteInchange(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase)
{
    try {
        if (debut < 0 || fin < debut || fin > maFinDocument || static_cast<std::size_t>(fin) > maCopieTexte.size())
            return false;
        // 1.
        VersHote(debut, fin);
        // 2.
        // A copy that does not stand for the host: the range widened, and
        // none of the host's objects or controls in it.
        if (!maCopieFaitFoi) {
            UniChaine rien;
            LisTexteIntervalle(debut, fin, finPhrase, rien);
            for (std::int32_t i = std::max(debut, 0); i < fin && i < static_cast<std::int32_t>(maCopieTexte.size());
                 ++i) {
                const char16_t c = maCopieTexte[static_cast<std::size_t>(i)];
                if ((c < 32 && c != 29 && c != u'\t' && c != u'\r' && c != u'\n') || c == 17) return false;
            }
        }
        // 3.
        std::int32_t d = debut;
        std::int32_t f = fin;
        std::int32_t de = debut;
        std::int32_t fe = fin;
        // Some units of context are compared along with the range, up to 5 more: a range of 4
        // units can be checked over 9. A short word that now stands elsewhere could match by
        // itself; with its neighbours it is less likely to.
        if (EtendIntervalle(debut, fin, finPhrase, de, fe, (fin - debut) + 5)) {
            bool bon = true;
            for (std::int32_t i = de; i < fe && bon; ++i) {
                // Units not read yet, or ones the host does not keep as plain text, cannot be
                // compared, so the wide context is given up. Up to 2 units are then tried, and
                // failing that the bare range.
                const char16_t c = maCopieTexte[static_cast<std::size_t>(i)];
                if (c == kNonLu || c == 17 || (!PermetsRetourDeCharriot() && EstControleLigne(c))) bon = false;
            }
            if (bon && IntervalleEstValide(debut, fin, de, fe)) {
                d = de;
                f = fe;
            } else if (EtendIntervalle(debut, fin, finPhrase, de, fe, (fin - debut) + 2) &&
                       IntervalleEstValide(debut, fin, de, fe)) {
                d = de;
                f = fe;
            }
        }
        // 4.
        return PeutCorriger(d, f, DonneSousChaineCopie(d, f));
    } catch (...) {
        // An exception on the way counts as changed text: the correction is refused.
        EchecHote();
        return false;
    }
}

// ---- Corrections

void AgentTexteur::MetsAJourCopieTexte(std::int32_t debut, std::int32_t fin, std::int32_t /*finPhrase*/,
                                       std::int32_t /*delta*/, const UniChaine& texte)
{
    VersHote(debut, fin);
    // A range outside the copy changes nothing and is not reported.
    if (debut < 0 || fin < debut || static_cast<std::size_t>(fin) > maCopieTexte.size()) return;
    maCopieTexte.replace(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut), texte.Vue());
}

bool AgentTexteur::CorrigePhrase(CellulePhrase* cellule, std::int32_t debut, std::int32_t fin, std::int16_t dernierMot,
                                 const char* texte, std::int32_t longueur, std::int32_t finMot, bool sansSelection,
                                 std::int32_t retrait)
{
    if (texte == nullptr || longueur < 0) return false;
    // 2. The new text, the analyser's blanks made the host's.
    UniChaine nouveau(texte, UniChaine::kCodageMacRoman, longueur);
    // Done before the length is taken, so that the delta is computed from the text as it will be
    // written.
    nouveau.ConvertisEspacesAnalyseur();
    // 1.
    const std::int32_t delta = DonneDelta(nouveau.Longueur(), debut, fin);
    if (debut < 0 || fin > maFinDocument || fin < debut) return false;
    // Taken before the cell's length changes: it is the sentence's end in the old text. Without a
    // cell, the end of all the cells stands for it.
    const std::int32_t finCellule =
        cellule != nullptr ? cellule->monDebut + cellule->maLongueur : std::max(fin, maFinCellules);
    if (cellule != nullptr && cellule->mesJetons != nullptr && dernierMot >= 0 && dernierMot < cellule->monNbJetons) {
        JetonPhrase& jeton = cellule->mesJetons[dernierMot];
        // When the end of the word is given, the distance from the token's old end counts too. For
        // a token at 10 of length 4, a word end of 16 and a delta of 1, the measure is 2 + 1 = 3,
        // and the length becomes 7 less `retrait`.
        const std::int32_t mesure = finMot >= 0 ? (finMot - (jeton.debut + jeton.longueur)) + delta : delta;
        jeton.longueur = static_cast<std::int16_t>(std::max<std::int32_t>(0, jeton.longueur + mesure - retrait));
    }
    // 3.
    if (!EcritDansHote(debut, fin, finCellule, delta, nouveau, sansSelection)) return false;
    if (cellule != nullptr)
        cellule->maLongueur = static_cast<std::int16_t>(std::max<std::int32_t>(cellule->maLongueur + delta, 0));
    // 4.
    DecaleFins(delta);
    // The sentences after this one start further on or back by the same amount; at a delta of 0
    // there is nothing to move.
    if (delta != 0 && cellule != nullptr && monCorrecteur != nullptr) monCorrecteur->DecalePhrases(cellule, delta);
    // 5.
    if (!sansSelection) {
        // The correction is already in the host and in the copy, so a failure to select it or to
        // end the edit does not change the answer.
        try {
            if (cellule != nullptr && cellule->mesJetons != nullptr && dernierMot >= 0)
                SelectionneDansCopie(debut, debut + nouveau.Longueur(), finCellule + delta);
            FinaliseEdition();
        } catch (...) {
        }
    }
    return true;
}

bool AgentTexteur::EcritDansHote(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase, std::int32_t delta,
                                 const UniChaine& nouveau, bool sansSelection)
{
    std::int32_t d = debut;
    std::int32_t f = fin;
    VersHote(d, f);
    // Two forms of the text: the host gets the one passed through ApresLectureTexte, the copy the
    // one before it.
    UniChaine pourHote(nouveau);
    ApresLectureTexte(pourHote);
    // The host comes first: if it refuses, the copy is left as it was and the two still agree.
    if (!CorrigeDansTexteur(d, f, finPhrase, delta, pourHote, sansSelection)) return false;
    MetsAJourCopieTexte(debut, fin, finPhrase, delta, nouveau);
    return true;
}

// The three ends lie at or after the place corrected, so they move together; the starts lie before
// it and stay.
void AgentTexteur::DecaleFins(std::int32_t delta)
{
    maFinZone += delta;
    maFinDocument += delta;
    maFinCellules += delta;
}

bool AgentTexteur::CorrigeIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase, const char* octets,
                                     std::int32_t longueur)
{
    if (octets == nullptr || longueur < 0) return false;
    const auto n = static_cast<std::int32_t>(maCopieTexte.size());
    // A carriage return and its line feed are one line end. A bound between the two moves
    // outwards: in «a», return, feed, «b», a start at 2 becomes 1 and an end at 2 becomes 3, so
    // that no half of the pair is left behind.
    if (debut > 0 && debut < n && maCopieTexte[debut - 1] == u'\r' && maCopieTexte[debut] == u'\n') --debut;
    if (fin > 0 && fin < n && maCopieTexte[fin - 1] == u'\r' && maCopieTexte[fin] == u'\n') ++fin;
    UniChaine nouveau(octets, UniChaine::kCodageMacRoman, longueur);
    nouveau.ConvertisEspacesAnalyseur();
    const std::int32_t delta = DonneDelta(nouveau.Longueur(), debut, fin);
    if (debut < 0 || fin > maFinDocument || fin < debut) return false;
    if (!EcritDansHote(debut, fin, finPhrase, delta, nouveau, true)) return false;
    DecaleFins(delta);
    FinaliseEdition();
    return true;
}

void AgentTexteur::RemplaceEtSelectionne(const UniChaine& texte)
{
    // The order is fixed: the replacement sets the start from which the new word is selected, and
    // the host gets the focus back only when its edit is ended.
    RemplaceMot(texte);
    SelectionneApresRemplace(texte.Longueur());
    FinaliseEdition();
    RendsLaMainAuTexteur(0);
}

void AgentTexteur::SelectionneMots(CellulePhrase* cellule, std::int16_t index, std::int16_t dernier)
{
    if (cellule == nullptr) return;
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    DonnePlageJetons(*cellule, index, dernier, debut, fin);
    // A range refused by DonnePlageJetons comes back as -1 and selects nothing.
    if (debut >= 0 && fin <= maFinDocument) SelectionneDansCopie(debut, fin, cellule->monDebut + cellule->maLongueur);
}

// As SelectionneMots, but it then gives the focus back to the host, even when the host would not
// make the selection.
void AgentTexteur::SelectionneMotDansPhrase(CellulePhrase* cellule, std::int16_t index, std::int16_t dernier)
{
    if (cellule == nullptr) return;
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    DonnePlageJetons(*cellule, index, dernier, debut, fin);
    if (debut < 0) return;
    SelectionneDansCopie(debut, fin, cellule->monDebut + cellule->maLongueur);
    RendsLaMainAuTexteur(kModuleCorrecteur);
}

// Takes positions in the copy and turns every exception of the selection into false, so callers
// may ignore a selection that fails.
bool AgentTexteur::SelectionneDansCopie(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase)
{
    try {
        std::int32_t d = debut;
        std::int32_t f = fin;
        VersHote(d, f);
        SelectionneIntervalle(d, f, finPhrase);
        return true;
    } catch (...) {
        return false;
    }
}

// ---- The controller's token operations

void AgentTexteur::DonnePlageJetons(const CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier,
                                    std::int32_t& debut, std::int32_t& fin)
{
    // Both ends stay at -1 when the cell has no tokens or the indexes are out of order or out of
    // range; callers test the start for that.
    debut = fin = -1;
    if (cellule.mesJetons == nullptr || premier < 0 || dernier < premier || dernier >= cellule.monNbJetons) return;
    // Tokens count from their sentence: a token at 12 in a cell that starts at 200 is at 212 in
    // the copy.
    debut = cellule.monDebut + cellule.mesJetons[premier].debut;
    fin = cellule.monDebut + cellule.DonneDecalageJeton(dernier, false);
}

bool AgentTexteur::MotEstSignalable(const UniChaine& mot) const
{
    // The words listed for the host are never reported. The match is exact, so another
    // capitalisation of the same word is still reported.
    return std::find(mesMotsDeLHote.begin(), mesMotsDeLHote.end(), mot) == mesMotsDeLHote.end();
}

bool AgentTexteur::MotEstSignalable(const std::string& mot) const
{
    return MotEstSignalable(UniChaine(mot.data(), UniChaine::kCodageMacRoman, static_cast<std::int32_t>(mot.size())));
}

std::string AgentTexteur::DonneTexteJetons(const CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier)
{
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    DonnePlageJetons(cellule, premier, dernier, debut, fin);
    // Also catches the -1 of a refused token range, which gives an empty text.
    if (debut < 0 || fin < debut || static_cast<std::size_t>(fin) > maCopieTexte.size()) return {};
    const UniChaine u(reinterpret_cast<const UniChar*>(maCopieTexte.data() + debut), fin - debut);
    return u.PreteCString(UniChaine::kCodageMacRoman);
}

bool AgentTexteur::RemplaceJetons(CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier, const char* texte,
                                  std::int32_t longueur)
{
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    DonnePlageJetons(cellule, premier, dernier, debut, fin);
    // The whole new text is the word here: its end is the text's length and no blanks come before
    // it. A refused token range arrives as -1, and the call below answers false.
    return RemplaceTexteHote(cellule, premier, dernier, debut, fin, texte, longueur, longueur, 0);
}

bool AgentTexteur::RemplaceTexteHote(CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier,
                                     std::int32_t debut, std::int32_t fin, const char* texte, std::int32_t longueur,
                                     std::int32_t finMot, std::int32_t blancsAvant)
{
    if (texte == nullptr || longueur < 0 || EstEnLectureSeule() || DocEstMort()) return false;
    if (cellule.mesJetons == nullptr || premier < 0 || dernier < premier || dernier >= cellule.monNbJetons)
        return false;
    if (debut < 0 || fin < debut || static_cast<std::size_t>(fin) > maCopieTexte.size()) return false;
    // The host must still hold what the copy says there. Without this, a text edited since the
    // reading would be overwritten at a place that has moved.
    if (!VerifieTexteInchange(debut, fin, maFinCellules)) return false;
    UniChaine u(texte, UniChaine::kCodageMacRoman, longueur);
    // The analyser's blanks as the host writes them.
    u.ConvertisEspacesAnalyseur();
    const std::int32_t decalage = DonneDelta(u.Longueur(), debut, fin);
    UniChaine pourHote(u);
    ApresLectureTexte(pourHote);
    try {
        if (!CorrigeDansTexteur(debut, fin, cellule.monDebut + cellule.maLongueur, decalage, pourHote, false))
            return false;
    } catch (...) {
        EchecHote();
        return false;
    }
    MetsAJourCopieTexte(debut, fin, cellule.monDebut + cellule.maLongueur, decalage, u);
    // The cell's host offsets: the word's first token after its new blanks
    // before, its last one ending with its new text, the later ones moved.
    JetonPhrase* jetons = cellule.mesJetons;
    // For a cell at 200 whose token at 5, of length 4, is replaced by a text of 6 units with a
    // delta of 2: the start stays 5, the new end is 205 - 200 + 6 = 11, the length becomes 6, and
    // a following token at 10 moves to 12.
    const std::int32_t debutMot = jetons[premier].debut + blancsAvant;
    const std::int32_t finNouvelle = (debut - cellule.monDebut) + std::clamp(finMot, 0, longueur);
    jetons[premier].debut = static_cast<std::int16_t>(debutMot);
    // When several tokens are replaced together, each is held inside the new text: a start past
    // its end is brought back to it, a length that overruns it is cut, and the last token reaches
    // exactly to it.
    for (std::int16_t t = premier; t <= dernier; ++t) {
        if (t > premier)
            jetons[t].debut =
                static_cast<std::int16_t>(std::clamp<std::int32_t>(jetons[t].debut, debutMot, finNouvelle));
        if (t == dernier || jetons[t].debut + jetons[t].longueur > finNouvelle)
            jetons[t].longueur = static_cast<std::int16_t>(std::max<std::int32_t>(finNouvelle - jetons[t].debut, 0));
    }
    for (std::int16_t t = static_cast<std::int16_t>(dernier + 1); t < cellule.monNbJetons; ++t)
        jetons[t].debut = static_cast<std::int16_t>(jetons[t].debut + decalage);
    cellule.maLongueur = static_cast<std::int16_t>(std::max<std::int32_t>(cellule.maLongueur + decalage, 0));
    // The sentence itself has been brought up to date above; only what ends or starts after it
    // still has to move.
    if (decalage != 0) {
        maFinCellules += decalage;
        maFinZone += decalage;
        maFinDocument += decalage;
        if (monCorrecteur != nullptr) monCorrecteur->DecalePhrases(&cellule, decalage);
    }
    return true;
}

bool AgentTexteur::RemplacePlage(std::int32_t debut, std::int32_t fin, const char* texte, std::int32_t longueur)
{
    // A replacement without a cell: it has the guards of RemplaceTexteHote, but no cell or token
    // is adjusted, only the copy and the three ends. A caller that has cells over this range must
    // bring them up to date itself.
    if (texte == nullptr || longueur < 0 || EstEnLectureSeule() || DocEstMort()) return false;
    if (debut < 0 || fin < debut || static_cast<std::size_t>(fin) > maCopieTexte.size()) return false;
    if (!VerifieTexteInchange(debut, fin, maFinCellules)) return false;
    try {
        return CorrigeIntervalle(debut, fin, maFinCellules, texte, longueur);
    } catch (...) {
        EchecHote();
        return false;
    }
}
