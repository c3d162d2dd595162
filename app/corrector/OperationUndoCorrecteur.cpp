/*
 * Runs one action on a detection, then turns the stored action into its inverse, so that one
 * object serves the first run and each later undo or redo. Execute holds back the window refresh,
 * opens a statistics scope, applies the action to the detection or its sentence, closes the scope,
 * and refilters the sentences when the profile's word list was involved. The controller and the
 * detection are plain pointers used again at each run, so both must outlive the operation.
 */
#include "app/corrector/OperationUndoCorrecteur.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IFenCorrecteur.h"
#include "app/corrector/PorteeStats.h"
#include "app/corrector/Souligne.h"
#include "base/text/ServiceAlertes.h"
#include "settings/Profil.h"

namespace {

// The signed word number of a reading.
std::int32_t NumeroMot(const sInfoMot& info)
{
    // Sign and magnitude, not two's complement: the low 22 bits hold the number and bit 22 its
    // sign, so 0x400005 gives -5.
    const auto magnitude = static_cast<std::int32_t>(info.mots[0] & 0x3FFFFF);
    return (info.mots[0] & (1u << 22)) != 0 ? -magnitude : magnitude;
}

// The window-refresh flag cleared for a scope, restored on every exit.
class SansRafraichissement {
public:
    explicit SansRafraichissement(CtrlCorrecteur* ctrl)
        : monCtrl(ctrl), maValeur(ctrl != nullptr && ctrl->jePeuxRafraichirFenetre)
    {
        // The old value is already in maValeur, taken by the initialisers; a null controller makes
        // the whole scope a no-op.
        if (monCtrl != nullptr) monCtrl->jePeuxRafraichirFenetre = false;
    }
    ~SansRafraichissement()
    {
        if (monCtrl != nullptr) monCtrl->jePeuxRafraichirFenetre = maValeur;
    }
    SansRafraichissement(const SansRafraichissement&) = delete;
    SansRafraichissement& operator=(const SansRafraichissement&) = delete;

private:
    CtrlCorrecteur* monCtrl;
    bool maValeur;
};

}  // namespace

const char* OperationUndoCorrecteur::Verbe(std::uint32_t action)
{
    // The trailing space separates the verb from the text the constructor appends.
    switch (action) {
        case kCorriger: return "Corriger ";
        case kRetablir: return "Rétablir ";
        case kIgnorer: return "Ignorer ";
        case kNePlusSignaler: return "Ne plus signaler ";
        case kReactiver: return "Réactiver ";
        default: return "";
    }
}

OperationUndoCorrecteur::OperationUndoCorrecteur(CtrlCorrecteur* ctrl, Souligne* detection, std::uint32_t action,
                                                 bool dansLot, const IterListe& curseur)
    : monCtrl(ctrl), maDetection(detection), monAction(action), estDansLot(dansLot), monCurseur(curseur)
{
    // Built from the first action only: Execute later changes monAction, but an undone correction
    // keeps its "Corriger" title.
    monTitre = UniChaine(Verbe(action), UniChaine::kCodageUTF8);
    if (detection == nullptr) return;
    if (detection->DonneSorte() == 1) {
        monTitre.AjouteFin("analyse partielle", UniChaine::kCodageUTF8);
        return;
    }
    // The detected text before any correction, Mac Roman; past 30 bytes
    // 29 of them and the ellipsis.
    std::string texte;
    if (const Affichage* a = detection->DonneAffichage(); a != nullptr) {
        std::int32_t n = 0;
        // The returned buffer is owned here and released at the end of the block; its length comes
        // from n, not from a terminator.
        std::unique_ptr<char[]> original(a->DonneTexteOriginalMot(detection->DonneIndex(), &n));
        if (original != nullptr && n > 0) texte.assign(original.get(), static_cast<std::size_t>(n));
    }
    // Mac Roman takes one byte per character, so the cut cannot split one: 30 bytes stay whole, 31
    // become 29 plus the ellipsis byte, 30 again.
    if (texte.size() > static_cast<std::size_t>(kLongueurTitre)) {
        texte.resize(kLongueurTitre - 1);
        texte.push_back(static_cast<char>(0xC9));
    }
    // 0xC7 and 0xC8 are the French quotation marks in Mac Roman, the encoding of the text between
    // them.
    monTitre.AjouteFin("\xC7 ", UniChaine::kCodageMacRoman);
    monTitre.AjouteFin(texte.c_str(), UniChaine::kCodageMacRoman, static_cast<int>(texte.size()));
    monTitre.AjouteFin(" \xC8", UniChaine::kCodageMacRoman);
}

void OperationUndoCorrecteur::ChangeMotsTus(bool ajoute)
{
    Profil* profil = CtrlCorrecteur::DonneProfilPartage();
    Affichage* a = maDetection != nullptr ? maDetection->DonneAffichage() : nullptr;
    if (profil == nullptr || a == nullptr) return;
    std::vector<std::int32_t> mots;
    const std::int16_t jeton = maDetection->DonneIndex();
    for (std::int16_t k = 0; k < a->monNbAnalyses; ++k) {
        // Reset for each analysis, since the range around the same token is asked for again in
        // each one.
        std::int16_t premier = jeton;
        std::int16_t dernier = jeton;
        a->DonnePlageMot(jeton, premier, dernier, k);
        const Affiche* item = a->DonneAffiche(k, premier);
        if (item == nullptr) continue;
        auto note = [&mots](const sInfoMot& info) {
            const std::int32_t n = NumeroMot(info);
            // Zero is skipped and a number found in several analyses is kept once: 12, 0, 12, -7
            // leave 12 and -7.
            if (n != 0 && std::find(mots.begin(), mots.end(), n) == mots.end()) mots.push_back(n);
        };
        // A merged item contributes each word it was merged from, not a number of its own.
        if (item->EstFusionne()) {
            for (std::int32_t m = 0; m < item->monNbMotsFusionnes; ++m) note(item->mesMots[m].monInfo);
        } else {
            note(item->monInfo);
        }
    }
    const int message = ajoute ? profil->AjouteMotsTus(mots) : profil->EnleveMotsTus(mots);
    if (message != 0) MessageAlerte(TypesDialogue::kNiveauAvertissement, message, 0);
}

bool OperationUndoCorrecteur::Execute()
{
    if (monCtrl == nullptr || maDetection == nullptr) return false;
    // Lives until the function returns, so the refiltering below also runs with the refresh flag
    // cleared.
    SansRafraichissement sans(monCtrl);
    Affichage* a = maDetection->DonneAffichage();
    bool resultat = true;
    bool profilChange = false;
    {
        // The counters shown follow the totals (a batch shows them once, at
        // its end).
        PorteeStats portee(monCtrl, a, monCurseur, estDansLot ? 0 : 1);
        const int sorte = maDetection->DonneSorte();
        switch (monAction) {
            case kCorriger:
            case kRetablir:
                // Kinds up to 4 are left untouched and still count as success.
                if (sorte <= 4 || a == nullptr) break;
                // The second argument is true only when correcting a kind other than 6; restoring
                // passes false.
                resultat = a->CorrigeMot(maDetection->DonneIndex(), monAction == kCorriger && sorte != 6, estDansLot);
                // A failed correction must not move the totals.
                if (!resultat) portee.estArme = false;
                break;
            case kIgnorer:
                // Kind 1 stands for the sentence's partial analysis, so the state goes to the
                // sentence's marks rather than to this one record.
                if (sorte == 1 && a != nullptr)
                    a->MetsEtatMarques(1);
                else
                    maDetection->MetsEtat(1);
                break;
            case kNePlusSignaler:
                if (estDansLot) break;
                ChangeMotsTus(true);
                profilChange = true;
                // Disarmed because the change reaches beyond this sentence: all of them are
                // refiltered once the scope is closed.
                portee.estArme = false;
                break;
            case kReactiver:
                // State 3 is what kNePlusSignaler leaves behind, so it tells a word silenced
                // through the profile from a detection merely ignored (state 1).
                if (!estDansLot && maDetection->DonneEtat() == 3) {
                    ChangeMotsTus(false);
                    profilChange = true;
                    portee.estArme = false;
                } else if (sorte == 1 && a != nullptr) {
                    a->MetsEtatMarques(0);
                } else {
                    maDetection->MetsEtat(0);
                }
                break;
            default: break;
        }
    }
    if (profilChange) {
        // Every sentence is filtered again under the new list.
        jAiPasseParLeProfil = monAction == kReactiver;
        monCtrl->RefiltreTout();
        // No longer signalled, whatever the filter made of its kind: its
        // undo goes back through the list.
        if (monAction == kNePlusSignaler) maDetection->MetsEtat(3);
    } else if (monAction == kReactiver) {
        jAiPasseParLeProfil = false;
    }
    // Must come last, as the steps above test the action being run. Ignoring goes 64, 256, 64;
    // silencing goes 128, sets state 3, then 256 takes the profile path and returns to 128.
    switch (monAction) {
        case kCorriger: monAction = kRetablir; break;
        case kRetablir: monAction = kCorriger; break;
        case kIgnorer:
        case kNePlusSignaler: monAction = kReactiver; break;
        case kReactiver: monAction = jAiPasseParLeProfil ? kNePlusSignaler : kIgnorer; break;
        default: break;
    }
    return resultat;
}
