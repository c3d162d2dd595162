/*
 * Carries the agent's operations over to the suite through maConnexion and keeps what the host
 * does not have to be asked for again: document end, selection and box ends. LisPositions fills
 * these values, CorrigeDansTexteur moves the box ends after a write, and DonnePosFinBoite searches
 * them. monModeCorrecteur decides whether SynchronisePositions reads anything, so the entry
 * methods set it before they go further. maConnexion can become null at a failed call, through
 * Coupe; from then on DocEstMort answers true and the other methods must test the pointer before
 * using it.
 */
#include "connectors/textservers/TexteurOpenOffice2.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "connectors/peers/ListePosFinBoite.h"
#include "connectors/textservers/ProcessusHote.h"

namespace {

// The copy is made at once, while t is alive, since a caller may pass a temporary. A null C string
// becomes an empty text, because std::string cannot be built from null.
std::string EnUtf8(const UniChaine& t)
{
    const char* c = t.PreteCString(UniChaine::kCodageUTF8);
    return c == nullptr ? std::string() : std::string(c);
}

}  // namespace

TexteurOpenOffice2::TexteurOpenOffice2(int sorte) : AgentTexteur(static_cast<std::uint8_t>(sorte))
{
    monCodeTexteur = static_cast<std::uint8_t>(sorte);
    // make_unique does not give null, so a null link later means that Coupe dropped it.
    maConnexion = std::make_unique<ConnexionTexteurOo>(sorte);
}

TexteurOpenOffice2::TexteurOpenOffice2(int sorte, std::unique_ptr<ConnexionTexteurOo> connexion)
    : AgentTexteur(static_cast<std::uint8_t>(sorte)), maConnexion(std::move(connexion))
{
    monCodeTexteur = static_cast<std::uint8_t>(sorte);
}

TexteurOpenOffice2::~TexteurOpenOffice2() noexcept(false)
{
    // No request of this agent will come any more: its texteur in the suite
    // is told so as at a suspension, and gives back what it turned off for
    // the tools (a writer document's change recording). A suite already
    // gone answers nothing, which changes nothing here.
    try {
        // Exceptions are swallowed here although the destructor is noexcept(false): one leaving it
        // while the stack unwinds would end the program.
        if (maConnexion) maConnexion->Suspends();
    } catch (...) {
    }
    // The release has its own try, so that a throw from Suspends does not skip it.
    try {
        maConnexion.reset();
    } catch (...) {
    }
    mesFinsBoites.clear();
}

void TexteurOpenOffice2::Initialise(const plat::ProcessSerialNumber& psn, const char* nom)
{
    monPSN = psn;
    maSignatureHote = ProcessusHote::sSignature(psn);
    MetsNomDocument(nom == nullptr ? std::string() : std::string(nom));
    // Cleared first, so that a second call does not keep an earlier X11 process. {0, 0} means
    // none, and RetourneAuTexteur and RemplaceMot test for it.
    monPSNX11 = {0, 0};
    if (maSignatureHote == 0) monPSNX11 = ProcessusHote::sTrouveParNomPaquet("X11");
}

std::vector<std::int32_t> TexteurOpenOffice2::LisFinsBoites(const UniChaine& reponse)
{
    return LisListePosFinBoite(reponse.Vue(), kMaxFinsBoites);
}

// True even when the link failed or is absent; whether the document is gone is for DocEstMort to
// say.
bool TexteurOpenOffice2::TexteurExiste()
{
    ReinitialiseTexteur();
    return true;
}

bool TexteurOpenOffice2::InitPourCorrecteur()
{
    // Set before TexteurExiste, which ends in SynchronisePositions: in tools mode that would
    // return without reading.
    monModeCorrecteur = true;
    try {
        if (maConnexion) maConnexion->InitPourCorrecteur();
        TexteurExiste();
    } catch (...) {
    }
    // The base class gives the answer; a failure of the link above does not change it.
    return AgentTexteur::InitPourCorrecteur();
}

void TexteurOpenOffice2::InitPourOutils()
{
    monModeCorrecteur = false;
    try {
        if (maConnexion) maConnexion->InitPourOutils();
        // Called directly because SynchronisePositions does nothing in tools mode. The box ends
        // are not read, so those of an earlier corrector session stay.
        LisPositions(false);
    } catch (...) {
    }
}

void TexteurOpenOffice2::ReprendsPourCorrecteur()
{
    monModeCorrecteur = true;
    if (maConnexion) maConnexion->InitPourCorrecteur();
    SynchronisePositions();
}

void TexteurOpenOffice2::ReprendsPourOutils()
{
    monModeCorrecteur = false;
}

// Without a link the positions become 0 and, when asked for, the box ends become empty, so
// DonnePosFinBoite then answers −1.
void TexteurOpenOffice2::LisPositions(bool boites)
{
    if (maConnexion) {
        maConnexion->SynchronisePositions();
        maFinDocument = maConnexion->DonneFinDoc();
        monDebutSelection = maConnexion->DonneDebutSelDsTexte();
        maFinSelection = maConnexion->DonneFinSelDsTexte();
    } else {
        maFinDocument = monDebutSelection = maFinSelection = 0;
    }
    if (boites) {
        const UniChaine liste = maConnexion ? maConnexion->DonneListePosFinBoite() : UniChaine();
        MetsFinsBoites(LisFinsBoites(liste));
    }
    // The start is settled before the end, which is checked against it. With a document end of
    // 100, a selection 120 to 130 becomes 0 to 0, and 40 to 130 becomes 40 to 40: a bad end gives
    // an empty selection, not a longer one.
    if (monDebutSelection < 0 || monDebutSelection > maFinDocument) monDebutSelection = 0;
    if (maFinSelection < monDebutSelection || maFinSelection > maFinDocument) maFinSelection = monDebutSelection;
}

void TexteurOpenOffice2::SynchronisePositions()
{
    try {
        if (!monModeCorrecteur) return;
        LisPositions(true);
    } catch (...) {
    }
}

void TexteurOpenOffice2::DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    texte.Vide();
    try {
        // Computed in 64 bits, as fin − debut can overflow 32. A range 10 to 15 gives n = 5 and a
        // buffer of 6 zeroed units; a reversed range still gets one unit, so data() can be passed
        // on, and ends as an empty text.
        const std::int64_t n = static_cast<std::int64_t>(fin) - debut;
        std::vector<UniChar> tampon(static_cast<std::size_t>(std::clamp<std::int64_t>(n + 1, 1, INT32_MAX)), 0);
        if (maConnexion) maConnexion->DonneBloc(tampon.data(), debut, fin);
        // The length is found by the first zero, so an answer shorter than the range gives a
        // shorter text.
        std::int64_t k = 0;
        while (k < n && tampon[static_cast<std::size_t>(k)] != 0) ++k;
        texte = UniChaine(tampon.data(), static_cast<int>(k));
    } catch (...) {
        texte.Vide();
    }
}

std::int32_t TexteurOpenOffice2::DonnePosFinBoite(std::int32_t position)
{
    if (mesFinsBoites.empty()) return -1;
    // The list comes ascending: a binary search; otherwise the first one
    // in the order received.
    const auto plusGrande = [position](std::int32_t f) { return f > position; };
    // Strictly greater: with ends 10, 25, 40, position 10 gives 25, and position 40, past which
    // there is none, gives 40.
    const auto it = mesFinsTriees ? std::upper_bound(mesFinsBoites.begin(), mesFinsBoites.end(), position)
                                  : std::find_if(mesFinsBoites.begin(), mesFinsBoites.end(), plusGrande);
    return it != mesFinsBoites.end() ? *it : mesFinsBoites.back();
}

bool TexteurOpenOffice2::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& /*attendu*/)
{
    if (!maConnexion) return false;
    try {
        // The local copy's text of the range; a range outside it is refused.
        if (debut < 0 || fin < debut || static_cast<std::size_t>(fin) > DonneCopie().size()) return false;
        // A string of its own, so that data() ends with a zero, which a view into the copy would
        // not ensure.
        std::u16string unites =
            DonneCopie().substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut));
        return maConnexion->PeutCorriger(debut, fin, unites.data());
    } catch (...) {
        return false;
    }
}

bool TexteurOpenOffice2::PermetsRetourDeCharriot() const
{
    return maConnexion && maConnexion->PermetsRetourDeCharriot();
}

std::string TexteurOpenOffice2::DonneRetourDeCharriot() const
{
    if (!maConnexion) return "\n";
    return EnUtf8(maConnexion->DonneRetourDeCharriot());
}

bool TexteurOpenOffice2::CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase,
                                            std::int32_t delta, const UniChaine& texte, bool sansSelection)
{
    try {
        UniChaine ecrit = texte;
        LisTexteIntervalle(debutHote, finHote, finPhrase, ecrit);
        if (maConnexion) {
            // The view points into ecrit, which therefore has to stay unchanged until the link has
            // been called.
            const std::u16string_view v = ecrit.Vue();
            // The string holds fin − debut + delta units: never more than the
            // text has.
            std::int32_t d = delta;
            // For a range 10 to 15 and delta 3 the link would take 8 units; if the text has only
            // 6, d becomes 6 − 15 + 10 = 1, and 5 + 1 units are taken.
            if (static_cast<std::int64_t>(finHote) - debutHote + d > static_cast<std::int64_t>(v.size()))
                d = static_cast<std::int32_t>(static_cast<std::int64_t>(v.size()) - finHote + debutHote);
            maConnexion->CorrigeDansTexteur(debutHote, finHote, d, v.data(), sansSelection);
        }
        // The shift is the written length less the range's: 6 units over 10 to 15 move each end
        // from 15 on by 1. It comes after the link's call, so an exception there leaves the ends
        // as they were.
        const std::int64_t l = static_cast<std::int64_t>(ecrit.Longueur()) - finHote + debutHote;
        for (std::int32_t& f : mesFinsBoites)
            if (f >= finHote) f = static_cast<std::int32_t>(std::clamp<std::int64_t>(f + l, INT32_MIN, INT32_MAX));
        // A shorter text may bring a moved end before one inside the range.
        if (l < 0) mesFinsTriees = std::is_sorted(mesFinsBoites.begin(), mesFinsBoites.end());
        return maConnexion != nullptr;
    } catch (...) {
        return false;
    }
}

// The link is asked before the process. An exception or a vanished process cuts the link, so later
// calls answer true at once; a plain "dead" answer leaves it in place.
bool TexteurOpenOffice2::DocEstMort()
{
    if (!maConnexion) return true;
    try {
        if (maConnexion->DocEstMort()) return true;
    } catch (...) {
        Coupe();
        return true;
    }
    if (!ProcessusHote::sExiste(monPSN)) {
        Coupe();
        return true;
    }
    return false;
}

void TexteurOpenOffice2::DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    texte.Vide();
    if (fin <= debut) return;
    // Without a selection the given range is read; with one, the link's selection is the text,
    // whatever the range.
    if (monDebutSelection == maFinSelection) {
        DonneBloc(debut, fin, texte);
        return;
    }
    if (maConnexion) texte = maConnexion->DonneSelection();
}

void TexteurOpenOffice2::Suspends()
{
    AgentTexteur::Suspends();
    try {
        if (maConnexion) maConnexion->Suspends();
    } catch (...) {
    }
}

void TexteurOpenOffice2::RetourneAuTexteur()
{
    // A known host comes to the front itself. Otherwise a word just replaced needs no activation:
    // the suspended mark is cleared, once. Then the X11 server is tried, and last the process
    // given to Initialise.
    if (maSignatureHote != 0) {
        ProcessusHote::sAmeneDevant(monPSN);
    } else if (monRetourSansActivation) {
        gApplicationSuspendue.store(false, std::memory_order_release);
        monRetourSansActivation = false;
    } else if (monPSNX11.highLongOfPSN != 0 || monPSNX11.lowLongOfPSN != 0) {
        ProcessusHote::sAmeneDevant(monPSNX11);
    } else {
        ProcessusHote::sAmeneDevant(monPSN);
    }
    try {
        if (maConnexion) maConnexion->RetourneAuTexteur();
    } catch (...) {
        Coupe();
    }
}

void TexteurOpenOffice2::SelectionneApresRemplace(std::int32_t n)
{
    try {
        if (maConnexion) maConnexion->SelectionneApresRemplace(n);
    } catch (...) {
        Coupe();
    }
}

void TexteurOpenOffice2::SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t /*finPhrase*/)
{
    try {
        if (maConnexion) maConnexion->SelectionneIntervalle(debut, fin);
    } catch (...) {
        Coupe();
    }
}

void TexteurOpenOffice2::RemplaceMot(const UniChaine& texte)
{
    if (!maConnexion) return;
    try {
        const std::u16string_view v = texte.Vue();
        maConnexion->RemplaceMot(v.data(), static_cast<std::int32_t>(v.size()));
        // Set only after the link's call has returned, so a failed replacement does not make the
        // next RetourneAuTexteur skip the activation.
        monRetourSansActivation = maSignatureHote == 0 && monPSNX11.highLongOfPSN == 0 && monPSNX11.lowLongOfPSN == 0;
    } catch (...) {
    }
}

std::int32_t TexteurOpenOffice2::TailleBlocDeTexte()
{
    return maConnexion ? maConnexion->TailleBlocDeTexte() : 0;
}

void TexteurOpenOffice2::ReinitialiseTexteur()
{
    try {
        // The link is renewed before the positions are read through it; if that throws, the old
        // positions stay.
        if (maConnexion) maConnexion->ITexteur();
        SynchronisePositions();
    } catch (...) {
    }
}
