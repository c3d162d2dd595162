#include "connectors/peers/TexteurGoogleChrome.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "connectors/core/TablePreparateurs.h"
#include "connectors/peers/ImplTexteurGoogleChrome.h"
#include "connectors/peers/ImplTexteurThunderbird.h"
#include "connectors/peers/InterfaceAgentCourrielleur.h"

namespace {

// `faire` under a handler that lets no failure out; `defaut` when one is
// raised.
template <class F, class T>
T Protege(F&& faire, T defaut)
{
    try {
        return faire();
    } catch (...) {
        return defaut;
    }
}

template <class F>
void Protege(F&& faire)
{
    try {
        faire();
    } catch (...) {
    }
}

// At most 255 bytes of the text in Mac Roman.
std::string EnMacRoman255(const UniChaine& texte)
{
    const char* c = texte.PreteCString(UniChaine::kCodageMacRoman);
    std::string r = c == nullptr ? std::string() : std::string(c);
    if (r.size() > 255) r.resize(255);
    return r;
}

std::string EnUtf8(const UniChaine& texte)
{
    const char* c = texte.PreteCString(UniChaine::kCodageUTF8);
    return c == nullptr ? std::string() : std::string(c);
}

}  // namespace

TexteurGoogleChrome::TexteurGoogleChrome(std::uint8_t code, const char* donnees) : AgentTexteur(code)
{
    monCodeTexteur = code;
    switch (code) {
        case kCodeChrome:
            Installe(std::make_unique<ImplTexteurGoogleChrome>("", ImplTexteurGoogleChrome::kNomPairChrome));
            break;
        case kCodeFirefox:
            Installe(std::make_unique<ImplTexteurGoogleChrome>("", ImplTexteurGoogleChrome::kNomPairFirefox));
            break;
        case kCodeCourrielleur:
            Installe(
                std::make_unique<ImplTexteurThunderbird>(donnees == nullptr ? std::string() : std::string(donnees)));
            break;
        default: break;
    }
}

TexteurGoogleChrome::TexteurGoogleChrome(std::uint8_t code, std::unique_ptr<InterfaceAgentTexteur> impl)
    : AgentTexteur(code)
{
    monCodeTexteur = code;
    Installe(std::move(impl));
}

void TexteurGoogleChrome::Installe(std::unique_ptr<InterfaceAgentTexteur> impl)
{
    if (!impl) return;
    monImpl = impl.get();
    monCourrielleur = monImpl->DonneAgentCourrielleur();
    if (monCourrielleur != nullptr) monEstCourriel = true;
    monImplGereInsertions = monImpl->GereInsertions();
    maPropriete = std::move(impl);
}

TexteurGoogleChrome::~TexteurGoogleChrome() noexcept
{
    if (monImpl != nullptr) Protege([&] { monImpl->Detache(); });
}

// ---- Setting up

UniChaine TexteurGoogleChrome::DonneTitreUni()
{
    if (monImpl == nullptr) return UniChaine();
    return Protege([&] { return monImpl->DonneTitreDoc(); }, UniChaine());
}

std::string TexteurGoogleChrome::DonneTitre()
{
    return EnMacRoman255(DonneTitreUni());
}

bool TexteurGoogleChrome::OuvreLien(const UniChaine& /*version*/, bool /*pourOutils*/)
{
    if (monImpl == nullptr) return false;
    if (!Protege([&] { return monImpl->InitialiseTexteur(); }, false)) return false;
    MetsNomDocument(DonneTitre());
    monNom = monNomDocument;
    return true;
}

void TexteurGoogleChrome::MetsInfosRequete(const plat::ProcessSerialNumber& psn, const std::string& titre,
                                           const std::string& nomHote)
{
    monPSN = psn;
    const UniChaine hote(nomHote, UniChaine::kCodageUTF8);
    const UniChaine document(titre, UniChaine::kCodageUTF8);
    MetsNomTexteur(EnMacRoman255(hote).c_str());
    MetsNomDocument(EnMacRoman255(document));
    monNom = monNomDocument;
}

// ---- The operations

bool TexteurGoogleChrome::InitPourCorrecteur()
{
    if (monImpl == nullptr) return AgentTexteur::InitPourCorrecteur();
    Protege([&] { monImpl->InitPour(InterfaceAgentTexteur::kModeCorrecteur); });
    SynchronisePositions();
    return AgentTexteur::InitPourCorrecteur();
}

void TexteurGoogleChrome::InitPourOutils()
{
    if (monImpl != nullptr) {
        Protege([&] { monImpl->InitPour(InterfaceAgentTexteur::kModeOutils); });
        SynchronisePositions();
    }
    AgentTexteur::InitPourOutils();
}

void TexteurGoogleChrome::EnregistreCorrection()
{
    AgentTexteur::EnregistreCorrection();
    if (monImpl != nullptr) Protege([&] { monImpl->RompsLienCorrecteur(); });
}

void TexteurGoogleChrome::EnregistreCorrection(bool enregistre)
{
    AgentTexteur::EnregistreCorrection(enregistre);
    EnregistreCorrection();
}

void TexteurGoogleChrome::ReprendsPourCorrecteur()
{
    if (monImpl == nullptr) return;
    Protege([&] { monImpl->Reprends(InterfaceAgentTexteur::kModeCorrecteur); });
    SynchronisePositions();
}

void TexteurGoogleChrome::ReprendsPourOutils()
{
    if (monImpl == nullptr) return;
    Protege([&] { monImpl->Reprends(InterfaceAgentTexteur::kModeOutils); });
    SynchronisePositions();
}

void TexteurGoogleChrome::SynchronisePositions()
{
    if (monImpl == nullptr) return;
    try {
        monImpl->SynchronisePositions();
        std::int32_t fin = -1;
        try {
            fin = monImpl->DonneFinDoc();
        } catch (...) {
            fin = -1;
        }
        maFinDocument = std::max(fin, 0);
        const std::int32_t debut = monImpl->DonneDebutSelDsTexte();
        monDebutSelection = (debut < 0 || debut > maFinDocument) ? 0 : debut;
        const std::int32_t finSel = monImpl->DonneFinSelDsTexte();
        maFinSelection = std::min(finSel, maFinDocument);
    } catch (...) {
        // The positions read so far stay.
    }
}

void TexteurGoogleChrome::DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    if (monImpl == nullptr) {
        texte = UniChaine();
        return;
    }
    texte = Protege([&] { return monImpl->DonneBloc(debut, fin); }, UniChaine());
}

std::int32_t TexteurGoogleChrome::DonnePosFinBoite(std::int32_t pos)
{
    if (monImpl == nullptr) return maFinDocument;
    const std::int32_t r = Protege([&] { return monImpl->DonnePosFinBoite(pos); }, -1);
    return r == -1 ? maFinDocument : r;
}

bool TexteurGoogleChrome::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu)
{
    if (monImpl == nullptr) return false;
    return Protege([&] { return monImpl->PeutCorriger(debut, fin, attendu); }, false);
}

void TexteurGoogleChrome::TermineEdition()
{
    AgentTexteur::TermineEdition();
    if (monImpl != nullptr) Protege([&] { monImpl->TermineEdition(); });
}

bool TexteurGoogleChrome::PermetsRetourDeCharriot() const
{
    if (monImpl == nullptr) return AgentTexteur::PermetsRetourDeCharriot();
    return Protege([&] { return monImpl->PermetsRetourDeCharriot(); }, false);
}

std::string TexteurGoogleChrome::DonneRetourDeCharriot() const
{
    if (monImpl == nullptr) return "\r";
    return Protege([&] { return EnUtf8(monImpl->DonneRetourDeCharriot()); }, std::string("\r"));
}

bool TexteurGoogleChrome::CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase,
                                             std::int32_t /*delta*/, const UniChaine& texte, bool sansSelection)
{
    if (monImpl == nullptr) return false;
    try {
        UniChaine ecrit = texte;
        if (!monImplGereInsertions) LisTexteIntervalle(debutHote, finHote, finPhrase, ecrit);
        monImpl->CorrigeDansTexteur(debutHote, finHote, ecrit, sansSelection);
        return true;
    } catch (...) {
        return false;
    }
}

bool TexteurGoogleChrome::DocEstMort()
{
    if (monImpl == nullptr) return true;
    return Protege([&] { return monImpl->DocEstMort() || !monImpl->EstValide(); }, false);
}

std::string TexteurGoogleChrome::DonneIdTexteur() const
{
    if (monCourrielleur == nullptr) return std::string();
    return Protege([&] { return EnUtf8(monCourrielleur->DonneIdDocument()); }, std::string());
}

UniChaine TexteurGoogleChrome::DonneTexteDuCourriel()
{
    if (monCourrielleur == nullptr) return UniChaine();
    return Protege([&] { return monCourrielleur->DonneTexteDuCourriel(); }, UniChaine());
}

bool TexteurGoogleChrome::EtendIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t /*finPhrase*/,
                                          std::int32_t& debutEtendu, std::int32_t& finEtendu,
                                          std::int32_t /*longueurMax*/)
{
    debutEtendu = debut;
    finEtendu = fin;
    if (monImpl != nullptr) Protege([&] { monImpl->EtendIntervalle(debut, fin, debutEtendu, finEtendu); });
    return debutEtendu != debut || finEtendu != fin;
}

void TexteurGoogleChrome::DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    if (monDebutSelection == maFinSelection) {
        DonneBloc(debut, fin, texte);
        return;
    }
    if (monImpl == nullptr) {
        texte = UniChaine();
        return;
    }
    texte = Protege([&] { return monImpl->DonneTexteSelectionnay(); }, UniChaine());
}

bool TexteurGoogleChrome::AccepteEspacesInsecables()
{
    if (monImpl == nullptr) return AgentTexteur::AccepteEspacesInsecables();
    return Protege([&] { return monImpl->AccepteEspacesInsecables(); }, true);
}

void TexteurGoogleChrome::Suspends()
{
    AgentTexteur::Suspends();
    if (monImpl != nullptr) Protege([&] { monImpl->Suspends(); });
}

void TexteurGoogleChrome::RetourneAuTexteur()
{
    // The peer brings its page or message window to the front.
    if (monImpl != nullptr) Protege([&] { monImpl->RetourneAuTexteur(); });
}

void TexteurGoogleChrome::SelectionneApresRemplace(std::int32_t n)
{
    if (monImpl != nullptr) Protege([&] { monImpl->SelectionneApresRemplace(n); });
}

void TexteurGoogleChrome::SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t /*finPhrase*/)
{
    if (monImpl != nullptr) Protege([&] { monImpl->SelectionneIntervalle(debut, fin); });
}

void TexteurGoogleChrome::RemplaceMot(const UniChaine& texte)
{
    if (monImpl != nullptr) Protege([&] { monImpl->RemplaceMot(texte); });
}

std::int32_t TexteurGoogleChrome::TailleBlocDeTexte()
{
    if (monImpl == nullptr) return InterfaceAgentTexteur::kTailleBlocParDefaut;
    return Protege([&] { return monImpl->TailleBlocDeTexte(); }, InterfaceAgentTexteur::kTailleBlocParDefaut);
}

// ---- The request server's preparers

void EnregistrePreparateursPairs()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        auto nommePair = [](const ContexteRequete& ctx) {
            return ctx.nomHote.find(ImplTexteurThunderbird::kNomPair) != std::string::npos ||
                   ctx.nomHote.find(ImplTexteurGoogleChrome::kNomPairFirefox) != std::string::npos;
        };
        EntreePreparateur chrome;
        chrome.signature = plat::CodeQuatreCar("rimZ");
        chrome.code = TexteurGoogleChrome::kCodeChrome;
        chrome.regleVersion = [](const ContexteRequete& ctx) {
            return ctx.sorte == 1 || VersionDans(ctx.version, 100, 200);
        };
        chrome.fabrique = [](const ContexteRequete&, const std::string&) -> AgentTexteur* {
            return new TexteurGoogleChrome(TexteurGoogleChrome::kCodeChrome, "");
        };
        chrome.differe = true;
        EnregistrePreparateur(chrome);

        for (const char* sig : {"MOZB", "MOZM"}) {
            EntreePreparateur mozilla;
            mozilla.signature = plat::CodeQuatreCar(sig);
            const bool courrielleur = std::string(sig) == "MOZM";
            mozilla.code = courrielleur ? TexteurGoogleChrome::kCodeCourrielleur : TexteurGoogleChrome::kCodeFirefox;
            mozilla.regleVersion = [](const ContexteRequete& ctx) {
                return ctx.sorte == 1 || VersionDans(ctx.version, 300, 400);
            };
            // A host name that names a peer server belongs to another
            // family of agents, which this one does not build.
            mozilla.fabrique = [courrielleur, nommePair](const ContexteRequete& ctx,
                                                         const std::string&) -> AgentTexteur* {
                if (nommePair(ctx)) return nullptr;
                return courrielleur
                           ? new TexteurGoogleChrome(TexteurGoogleChrome::kCodeCourrielleur, ctx.nomHote.c_str())
                           : new TexteurGoogleChrome(TexteurGoogleChrome::kCodeFirefox, "");
            };
            mozilla.differe = true;
            EnregistrePreparateur(mozilla);
        }
    });
}
