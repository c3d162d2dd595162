// The framework controller's entry points for one sentence at a time: a
// record made from a text the caller keeps, and its analysis alone.

#include <cstring>

#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/framework/LibCorr.h"
#include "app/framework/PhraseLib.h"
#include "base/containers/ListeD.h"
#include "engine/framework/ConversionsMacWindows.h"
#include "engine/words/CellulePhrase.h"

namespace {

void ConvertisCellule(CellulePhrase* cellule, bool versMoteur)
{
    // The text is rewritten in place and its length is not updated, so this relies on the
    // conversion giving one byte for each byte read. A null cell or text is left alone.
    if (cellule == nullptr || cellule->monTexte == nullptr) return;
    const auto n = static_cast<std::int32_t>(std::strlen(cellule->monTexte));
    if (versMoteur)
        ConvertisWindowsVersMac(cellule->monTexte, n, cellule->monTexte);
    else
        ConvertisMacVersWindows(cellule->monTexte, n, cellule->monTexte);
}

}  // namespace

PhraseLib* LibCorr::CreePhrase(char* texte, std::int16_t sautsDeLigne, bool aAnalyser, std::int16_t erreur)
{
    auto* phrase = new PhraseLib;
    // Only the pointer is kept, so the buffer must stay alive while the record uses it. The cell
    // stays null until CorrigePhrase needs one.
    phrase->texte = texte;
    phrase->sautsDeLigne = sautsDeLigne;
    phrase->aAnalyser = aAnalyser ? 1 : 0;
    phrase->erreur = erreur;
    return phrase;
}

void LibCorr::CorrigePhrase(PhraseLib* phrase)
{
    // 1.
    if (phrase == nullptr) return;
    // A negative limit means no limit. With a limit of 0 the test 0 >= 0 already holds, so nothing
    // is analysed and no cell is created.
    if (maLimiteErreurs >= 0) {
        const bool atteinte = monNbErreurs.load(std::memory_order_acquire) >= maLimiteErreurs;
        phrase->limiteAtteinte = atteinte ? 1 : 0;
        if (atteinte) return;
    } else {
        phrase->limiteAtteinte = 0;
    }
    // 2.
    if (phrase->cellule == nullptr) phrase->cellule = CreeCellule(*phrase, nullptr);
    CellulePhrase* cellule = phrase->cellule;
    // This return comes before the conversion: a cell analysed earlier already holds Windows text
    // and must not go through the pair of conversions again.
    if (cellule->EstAnalysee()) return;
    // 3.
    ConvertisCellule(cellule, true);
    if (cellule->mesJetons == nullptr) {
        NouvelleListeDelimiteurs();
        cellule->DecoupeEnJetons();
    }
    // 4.
    cellule->monEnregistrement = phrase;
    EnlevePhrases();
    maListePhrases->AjouteFin(cellule);
    // Read back after the addition, so the count agrees with the list when AnalyseListe starts.
    monNbPhrases = static_cast<std::int32_t>(maListePhrases->Grandeur);
    AnalyseListe();
    // 5.
    ConvertisCellule(cellule, false);
}
