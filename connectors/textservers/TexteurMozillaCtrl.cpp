/*
 * Drives a text server through an InterfaceElvorinMozilla mirror, for the corrector or for the
 * tools. The Init and Reprends methods set monModeCorrecteur, which decides whether reads return a
 * range of the document or the browser's selection. SynchronisePositions reads the bounds once and
 * keeps them until Suspends clears monSynchronise. A failed read or selection clears
 * monLienValide; DocEstMort then answers true, and the next synchronisation that is not skipped
 * lets the document go.
 */
#include "connectors/textservers/TexteurMozillaCtrl.h"

#include <algorithm>
#include <cstring>

#include "connectors/peers/ReponsePair.h"
#include "connectors/textservers/InterfaceElvorinMozilla.h"
#include "connectors/textservers/ProcessusHote.h"
#include "platform/sys/Journal.h"

namespace {

std::string EnUtf8(const UniChaine& t)
{
    const char* c = t.PreteCString(UniChaine::kCodageUTF8);
    return c == nullptr ? std::string() : std::string(c);
}

}  // namespace

TexteurMozillaCtrl::TexteurMozillaCtrl(int sorte, const UniChaine& nomServeur)
    : AgentTexteur(static_cast<std::uint8_t>(sorte))
{
    monCodeTexteur = static_cast<std::uint8_t>(sorte);
    monEstCourriel = sorte == kSorteCourrielleur;
    monInterface = std::make_unique<InterfaceElvorinMozilla>(nomServeur);
    monLienValide = monInterface->EstValide();
    // The line ending is asked once and kept; DonneRetourDeCharriot later answers from this copy
    // without a message.
    monRetourDeCharriot = monInterface->DonneRetourDeCharriot();
    if (monLienValide) {
        // The title as Mac Roman, cut to its first n bytes, n the smaller
        // of 255 and its length in UTF-16 units.
        const UniChaine titre = monInterface->DonneTitreDoc();
        const char* c = titre.PreteCString(UniChaine::kCodageMacRoman);
        std::string nom = c == nullptr ? std::string() : std::string(c);
        nom.resize(std::min<std::size_t>({nom.size(), 255, static_cast<std::size_t>(titre.Longueur())}));
        MetsNomDocument(nom);
    } else {
        MetsNomDocument(std::string());
    }
}

TexteurMozillaCtrl::~TexteurMozillaCtrl() noexcept(false)
{
    if (monInterface) {
        // A host that has already quit may make these messages fail; the exception stops here so
        // that the mirror is still released.
        try {
            monInterface->ITexteur(0);
            monInterface->RompsLienTexteur();
        } catch (...) {
        }
        monInterface.reset();
    }
}

void TexteurMozillaCtrl::Initialise(const plat::ProcessSerialNumber& psn, const char* nom)
{
    monPSN = psn;
    // A null name becomes an empty one. The result replaces the title that the constructor
    // obtained from the server.
    const UniChaine u(nom == nullptr ? "" : nom, UniChaine::kCodageMacRoman);
    const char* c = u.PreteCString(UniChaine::kCodageMacRoman);
    MetsNomDocument(c == nullptr ? std::string() : std::string(c));
}

bool TexteurMozillaCtrl::InitPourCorrecteur()
{
    monModeCorrecteur = true;
    SynchronisePositions();
    // The base class starts last, once the mode is set and the positions have been read.
    return AgentTexteur::InitPourCorrecteur();
}

void TexteurMozillaCtrl::InitPourOutils()
{
    monModeCorrecteur = false;
    if (EstCourrielleur()) {
        SynchronisePositions();
        return;
    }
    if (!monInterface) return;
    try {
        monInterface->SynchronisePositions();
        // For a browser the tools work on the selected text alone, so positions count from its
        // start: a selection of 12 units gives 0 and 12 wherever it lies in the page. A mail
        // composer keeps document positions.
        monDebutSelection = 0;
        maFinSelection = monInterface->DonneTexteSelection().Longueur();
    } catch (...) {
    }
}

void TexteurMozillaCtrl::EnregistreCorrection()
{
    AgentTexteur::EnregistreCorrection();
    if (monInterface) monInterface->RompsLienCorrecteur();
}

void TexteurMozillaCtrl::EnregistreCorrection(bool enregistre)
{
    AgentTexteur::EnregistreCorrection(enregistre);
    EnregistreCorrection();
}

void TexteurMozillaCtrl::ReprendsPourCorrecteur()
{
    monModeCorrecteur = true;
    // Bounds are read again only if Suspends has run since the last reading; otherwise the kept
    // ones serve.
    SynchronisePositions();
}

void TexteurMozillaCtrl::ReprendsPourOutils()
{
    monModeCorrecteur = false;
    SynchronisePositions();
}

void TexteurMozillaCtrl::SynchronisePositions()
{
    if (monSynchronise) {
        if (monInterface) monInterface->ITexteur(0);
        return;
    }
    try {
        // This test also covers a missing mirror, which is why monInterface is used below without
        // a check.
        if (DocEstMort()) {
            Lache();
            return;
        }
        monInterface->SynchronisePositions();
        maFinDocument = std::max(0, monInterface->DonneFinDoc());
        monDebutSelection = monInterface->DonneDebutSelDsTexte();
        // The server's bounds are fitted to the document. With an end of document at 100, a start
        // of 120 becomes 0 and an end of 130 becomes 100.
        if (monDebutSelection < 0 || monDebutSelection > maFinDocument) monDebutSelection = 0;
        maFinSelection = monInterface->DonneFinSelDsTexte();
        if (maFinSelection > maFinDocument) maFinSelection = maFinDocument;
        // Set last, so that an exception on the way leaves the positions marked as unread.
        monSynchronise = true;
    } catch (...) {
        Lache();
    }
}

void TexteurMozillaCtrl::DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    DonneTexteSelectionnay(debut, fin, texte);
}

std::int32_t TexteurMozillaCtrl::DonnePosFinBoite(std::int32_t position)
{
    if (!monInterface) return maFinDocument;
    try {
        const std::int32_t p = monInterface->DonnePosFinBoite(position);
        // -1 from the server means no box end to give; the end of the document takes its place, as
        // it does after a failure.
        return p == -1 ? maFinDocument : p;
    } catch (...) {
        return maFinDocument;
    }
}

bool TexteurMozillaCtrl::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& /*attendu*/)
{
    if (!monInterface) return false;
    try {
        const std::u16string& copie = DonneCopie();
        // The range must lie within the agent's own copy, whose units are sent in place of the
        // caller's expected text. With a copy of 50 units, [48, 50) is asked of the server and
        // [48, 51) is refused without a message.
        if (debut < 0 || fin < debut || static_cast<std::size_t>(fin) > copie.size()) return false;
        const UniChaine texte(copie.data() + debut, fin - debut);
        return monInterface->PeutCorriger(debut, fin, texte);
    } catch (...) {
        return false;
    }
}

bool TexteurMozillaCtrl::PermetsRetourDeCharriot() const
{
    if (!monInterface) return false;
    try {
        return monInterface->PermetsRetourDeCharriot();
    } catch (...) {
        return false;
    }
}

std::string TexteurMozillaCtrl::DonneRetourDeCharriot() const
{
    return EnUtf8(monRetourDeCharriot);
}

bool TexteurMozillaCtrl::CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase,
                                            std::int32_t /*delta*/, const UniChaine& texte, bool sansSelection)
{
    try {
        // LisTexteIntervalle works on a copy because the caller's text is const. The delta
        // received is ignored: the mirror computes its own from the text that is really sent.
        UniChaine ecrit = texte;
        LisTexteIntervalle(debutHote, finHote, finPhrase, ecrit);
        if (!monInterface) return false;
        monInterface->CorrigeDansTexteur(debutHote, finHote, ecrit, sansSelection);
        // True means that the correction was handed to the mirror, which keeps write failures to
        // itself.
        return true;
    } catch (...) {
        return false;
    }
}

bool TexteurMozillaCtrl::DocEstMort()
{
    // While monLienValide is false the server is not asked at all.
    if (!monLienValide || !monInterface) return true;
    try {
        return monInterface->DocEstMort();
    } catch (...) {
        return true;
    }
}

std::string TexteurMozillaCtrl::DonneIdTexteur() const
{
    // The server's name is taken from the mirror's own class; an interface of another class gives
    // an empty identifier.
    auto* miroir = dynamic_cast<InterfaceElvorinMozilla*>(monInterface.get());
    if (miroir == nullptr || !monLienValide) return std::string();
    try {
        return EnUtf8(miroir->DonneNomServeur());
    } catch (...) {
        return std::string();
    }
}

UniChaine TexteurMozillaCtrl::DonneTexteDuCourriel()
{
    auto* miroir = dynamic_cast<InterfaceElvorinMozilla*>(monInterface.get());
    if (miroir == nullptr || !monLienValide) return UniChaine();
    try {
        // The whole reply, within the reply server's bound of a text: a
        // longer one is refused rather than recorded cut.
        UniChaine texte = miroir->DonneTexteDuCourriel(miroir->DonneNomServeur());
        // A unit takes two bytes, so a text of 1000 units counts as 2000 against the bound. The
        // conversion comes before the product, which is thus not computed in 32-bit signed
        // arithmetic.
        if (static_cast<std::size_t>(texte.Longueur()) * 2 > ReponsePair::kTailleMaxChaine) {
            plat::JournalF("serveurs-texte", "texte de courriel de %d unités refusé", texte.Longueur());
            return UniChaine();
        }
        return texte;
    } catch (...) {
        return UniChaine();
    }
}

void TexteurMozillaCtrl::DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    // Emptied first, so that a missing mirror or a failed read leaves no earlier text in the
    // caller's variable.
    texte.Vide();
    if (!monInterface) return;
    try {
        // In tools mode a browser returns its whole selection and the bounds are ignored, in
        // keeping with the 0-based positions set by InitPourOutils.
        if (monModeCorrecteur || EstCourrielleur())
            texte = monInterface->DonneBloc(debut, fin);
        else
            texte = monInterface->DonneTexteSelection();
    } catch (...) {
        monLienValide = false;
    }
}

void TexteurMozillaCtrl::Suspends()
{
    AgentTexteur::Suspends();
    // The user may edit the text while the agent is suspended, so the next synchronisation must
    // ask for the bounds again.
    monSynchronise = false;
}

void TexteurMozillaCtrl::RetourneAuTexteur()
{
    // The process comes to the front even when there is no mirror; the server is told afterwards.
    ProcessusHote::sAmeneDevant(monPSN);
    if (!monInterface) return;
    try {
        monInterface->RetourneAuTexteur();
    } catch (...) {
    }
}

void TexteurMozillaCtrl::SelectionneApresRemplace(std::int32_t n)
{
    if (!monInterface) return;
    try {
        monInterface->SelectionneApresRemplace(n);
    } catch (...) {
    }
}

void TexteurMozillaCtrl::SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t /*finPhrase*/)
{
    // In a browser's tools mode positions are relative to the selection, so they cannot be sent as
    // document positions.
    if (!monModeCorrecteur && !EstCourrielleur()) return;
    // The bounds are recorded before the message and stay recorded if it fails.
    monDebutSelection = debut;
    maFinSelection = fin;
    if (!monInterface) return;
    try {
        monInterface->SelectionneIntervalle(debut, fin);
    } catch (...) {
        monLienValide = false;
    }
}

void TexteurMozillaCtrl::RemplaceMot(const UniChaine& texte)
{
    if (!monInterface) return;
    try {
        monInterface->RemplaceMot(texte);
    } catch (...) {
    }
}

void TexteurMozillaCtrl::CopieNomDocument(char* destination)
{
    if (destination == nullptr) return;
    // `destination` must have room for 256 bytes: a name of 300 bytes is cut to 255, followed by
    // the 0.
    const std::size_t n = std::min<std::size_t>(monNomDocument.size(), 255);
    std::memcpy(destination, monNomDocument.data(), n);
    destination[n] = 0;
}
