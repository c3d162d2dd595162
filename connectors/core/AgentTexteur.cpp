#include "connectors/core/AgentTexteur.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/DecoupeurPhrases.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "base/text/UniChaine.h"
#include "connectors/core/TexoProtoTexteur.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/words/AppariementMarques.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/JetonPhrase.h"

AgentTexteur::AgentTexteur(std::uint8_t sorte) : maSorte(sorte) {}

AgentTexteur::~AgentTexteur() noexcept(false)
{
    PrevientCorrecteurHoteParti();
}

void AgentTexteur::PrevientCorrecteurHoteParti()
{
    CtrlCorrecteur* ctrl = monCorrecteur;
    monCorrecteur = nullptr;
    if (ctrl != nullptr) ctrl->OublieTexteur();
}

void AgentTexteur::AjouteModule(int sorte)
{
    mesUtilisateurs |= 1u << sorte;
}

void AgentTexteur::EnleveModule(int sorte)
{
    mesUtilisateurs &= ~(1u << sorte);
}

void AgentTexteur::AttacheCorrecteur(CtrlCorrecteur* ctrl)
{
    monCorrecteur = ctrl;
    maFinCellules = 0;
    maFinZone = 0;
    jEnregistreLaCorrection = false;
    jeSuisSuspendu = false;
}

void AgentTexteur::OublieCorrecteur(CtrlCorrecteur* ctrl)
{
    if (monCorrecteur == ctrl) monCorrecteur = nullptr;
}

bool AgentTexteur::InitPourCorrecteur()
{
    return !estHorsService && DonneHote() != nullptr;
}

bool AgentTexteur::DecoupeTexteEnPhrases(CtrlCorrecteur* ctrl, ListeD* cellules, Liste* delimiteurs, Tas* tas)
{
    TexoProtoTexteur* hote = DonneHote();
    if (ctrl == nullptr || cellules == nullptr || hote == nullptr) return false;
    std::u16string texte;
    try {
        hote->finaliseEdition();
        const std::int32_t n = hote->textLength();
        if (n < 0 || !hote->textRangeFrom(0, n, texte)) {
            EchecHote();
            return false;
        }
    } catch (...) {
        EchecHote();
        return false;
    }
    maCopie = texte;
    // The engine's 8-bit text, one byte a UTF-16 unit.
    int longueur = 0;
    const UniChaine u(texte.data(), static_cast<int>(texte.size()));
    std::unique_ptr<char[]> octets(u.CreeCStringPourAnalyseur(longueur));
    Liste locale;
    try {
        if (octets != nullptr && longueur > 0) {
            AppaireMarquesTexte(delimiteurs, tas, octets.get(), longueur, 0);
            DecoupeurPhrases decoupeur(ctrl);
            std::int32_t position = 0;
            CellulePhrase* precedente = nullptr;
            Analex* analex = ctrl->monInterfaceAnalex != nullptr ? ctrl->monInterfaceAnalex->DonneAnalex() : nullptr;
            decoupeur.DecoupeSuite(analex, octets.get(), longueur, position, precedente, 0, locale);
        }
    } catch (...) {
        while (locale.Grandeur > 0) delete static_cast<CellulePhrase*>(locale.EnlevePremier());
        throw;
    }
    maFinCellules = 0;
    while (locale.Grandeur > 0) {
        auto* cellule = static_cast<CellulePhrase*>(locale.EnlevePremier());
        maFinCellules = cellule->monDebut + cellule->maLongueur;
        cellules->AjouteFin(cellule);
    }
    try {
        hote->synchroFinie();
    } catch (...) {
        // The next reading finds the text changed.
    }
    return true;
}

bool AgentTexteur::VerifieTexteInchange(std::int32_t debut, std::int32_t fin, std::int32_t /*finCellule*/)
{
    TexoProtoTexteur* hote = DonneHote();
    if (hote == nullptr || debut < 0 || fin < debut || static_cast<std::size_t>(fin) > maCopie.size()) return false;
    std::u16string texte;
    try {
        if (!hote->textRangeFrom(debut, fin, texte)) {
            EchecHote();
            return false;
        }
    } catch (...) {
        EchecHote();
        return false;
    }
    return texte.compare(0, std::u16string::npos, maCopie, static_cast<std::size_t>(debut),
                         static_cast<std::size_t>(fin - debut)) == 0;
}

void AgentTexteur::DonnePlageJetons(const CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier,
                                    std::int32_t& debut, std::int32_t& fin)
{
    debut = fin = -1;
    if (cellule.mesJetons == nullptr || premier < 0 || dernier < premier || dernier >= cellule.monNbJetons) return;
    debut = cellule.monDebut + cellule.mesJetons[premier].debut;
    fin = cellule.monDebut + cellule.DonneDecalageJeton(dernier, false);
}

std::string AgentTexteur::DonneTexteJetons(const CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier)
{
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    DonnePlageJetons(cellule, premier, dernier, debut, fin);
    if (debut < 0 || fin < debut || static_cast<std::size_t>(fin) > maCopie.size()) return {};
    const UniChaine u(maCopie.data() + debut, fin - debut);
    return u.PreteCString(UniChaine::kCodageMacRoman);
}

bool AgentTexteur::RemplaceJetons(CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier, const char* texte,
                                  std::int32_t longueur)
{
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    DonnePlageJetons(cellule, premier, dernier, debut, fin);
    return RemplaceTexteHote(cellule, premier, dernier, debut, fin, texte, longueur, longueur, 0);
}

bool AgentTexteur::RemplaceTexteHote(CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier,
                                     std::int32_t debut, std::int32_t fin, const char* texte, std::int32_t longueur,
                                     std::int32_t finMot, std::int32_t blancsAvant)
{
    TexoProtoTexteur* hote = DonneHote();
    if (hote == nullptr || texte == nullptr || longueur < 0 || estEnLectureSeule) return false;
    if (cellule.mesJetons == nullptr || premier < 0 || dernier < premier || dernier >= cellule.monNbJetons)
        return false;
    if (!VerifieTexteInchange(debut, fin, maFinCellules)) return false;
    UniChaine u(texte, UniChaine::kCodageMacRoman, longueur);
    // The analyser's blanks as the host writes them.
    u.ConvertisEspacesAnalyseur();
    try {
        if (!hote->replaceTextRangeFrom(debut, fin, u.PreteCString(UniChaine::kCodageUTF8))) {
            EchecHote();
            return false;
        }
    } catch (...) {
        EchecHote();
        return false;
    }
    const std::u16string nouveau(u.Vue());
    maCopie.replace(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut), nouveau);
    const auto decalage = static_cast<std::int32_t>(nouveau.size()) - (fin - debut);
    // The cell's host offsets: the word's first token after its new blanks
    // before, its last one ending with its new text, the later ones moved.
    JetonPhrase* jetons = cellule.mesJetons;
    const std::int32_t debutMot = jetons[premier].debut + blancsAvant;
    const std::int32_t finNouvelle = (debut - cellule.monDebut) + std::clamp(finMot, 0, longueur);
    jetons[premier].debut = static_cast<std::int16_t>(debutMot);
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
    if (decalage != 0) {
        maFinCellules += decalage;
        maFinZone += decalage;
        if (monCorrecteur != nullptr) monCorrecteur->DecalePhrases(&cellule, decalage);
    }
    return true;
}

void AgentTexteur::TermineEdition()
{
    if (TexoProtoTexteur* hote = DonneHote(); hote != nullptr) {
        try {
            hote->finaliseEdition();
        } catch (...) {
            EchecHote();
        }
    }
}

bool AgentTexteur::SelectionneDansCopie(std::int32_t debut, std::int32_t fin, std::int32_t /*finCellule*/)
{
    TexoProtoTexteur* hote = DonneHote();
    if (hote == nullptr) return false;
    try {
        return hote->selectTextRangeFrom(debut, fin) && hote->makeSelectionVisible();
    } catch (...) {
        return false;
    }
}

void AgentTexteur::DonneMessageCorrectionImpossible(bool /*plusieurs*/, int& message, int& detail) const
{
    message = 128;
    detail = 129;
}

void AgentTexteur::RendsLaMainAuTexteur(int /*sorte*/)
{
    if (EstDansApplication()) return;
    if (TexoProtoTexteur* hote = DonneHote(); hote != nullptr) {
        try {
            hote->bringAppToFront();
        } catch (...) {
            // The host keeps whatever focus it has.
        }
    }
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

bool AgentTexteur::Reprends(int /*sorte*/)
{
    if (gApplicationSuspendue.load(std::memory_order_acquire)) return true;
    if (DonneHote() == nullptr) return false;
    jeSuisSuspendu = false;
    return true;
}

void AgentTexteur::PrepareRequete(int sorte, int a, int b, int c)
{
    maSorteRequete = sorte;
    mesValeursRequete[0] = a;
    mesValeursRequete[1] = b;
    mesValeursRequete[2] = c;
}

void AgentTexteur::InitPourOutils()
{
    TexoProtoTexteur* hote = estHorsService ? nullptr : DonneHote();
    if (hote == nullptr) throw std::runtime_error("the host cannot serve the tools");
    monMotSelectionne.clear();
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    std::u16string texte;
    try {
        if (!hote->selectionStart(debut, fin) || fin <= debut) return;
        // A selection of more than a word's length is no word.
        if (fin - debut > 100 || !hote->textRangeFrom(debut, fin, texte)) return;
    } catch (...) {
        return;
    }
    const UniChaine u(texte.data(), static_cast<int>(texte.size()));
    monMotSelectionne = u.PreteCString(UniChaine::kCodageUTF8);
}

void AgentTexteur::FermeCorrecteurVisible()
{
    if (monCorrecteur != nullptr && monCorrecteur->FenetreEstVisible()) monCorrecteur->FermeCorrecteur(true);
}
