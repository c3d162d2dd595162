// A correction applied to a shown sentence: the word replaced by its
// corrected or original text in the sentence, the window and the host,
// with the blanks around it as the correction asks, and everything after it
// moved by the change of length.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IAgentTexteur.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/sDetectionMultiple.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/JetonPhrase.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "settings/TableInfoDetections.h"

namespace {

// The casts matter where char is signed: a text byte 0xCA, the no-break space in Mac Roman, is
// then negative and would not equal the plain integer.
bool EstBlanc(char c)
{
    return c == ' ' || c == static_cast<char>(0x05) || c == static_cast<char>(0xCA);
}

}  // namespace

// Works out which characters to replace, in the sentence text and in the host, and by what, then
// hands the replacement to RemplaceTexte. With corrige false it puts the original text back. A
// false result means nothing was replaced, and the choice recorded for the word is what it was
// before.
bool Affichage::CorrigeMot(std::int16_t jeton, bool corrige, bool automatique)
{
    if (monCorrecteur == nullptr || !EstAffichable() || maPhrase == nullptr || maPhrase->mesJetons == nullptr ||
        mesDebutsJetons == nullptr || jeton < 0 || jeton >= monNbJetons || maPhrase->monNbJetons < monNbJetons)
        return false;
    // The word as it is shown: in the applied analysis when it is corrected.
    const std::int16_t analyse = corrige ? monAnalyseCourante : DonneAnalyseDuMot(jeton, nullptr);
    std::int16_t f = jeton;
    std::int16_t l = jeton;
    // The word may cover several tokens, and its limits depend on the analysis. From here f is its
    // first token and l its last, both included.
    DonnePlageMot(jeton, f, l, analyse);
    sChoixMot* choix = mesChoixMots != nullptr ? mesChoixMots[f] : nullptr;
    const Affiche* item = DonneAffiche(analyse, f);
    const sCorrectionMot* c = item != nullptr ? item->DonneCorrection() : nullptr;

    // 1. Lengths in the text and the new text.
    const std::int32_t debutMot = mesDebutsJetons[f];
    // The start of the following token closes the word, so this length includes the blanks after
    // it. The table has one entry past the last token, which makes l + 1 valid for the last word.
    const std::int32_t L = mesDebutsJetons[l + 1] - debutMot;
    // The length without trailing blanks: a word of three letters followed by two spaces gives L =
    // 5 and L0 = 3. N and N0 are the same pair for the new text.
    std::int32_t L0 = L;
    while (L0 > 0 && EstBlanc(monTexte[debutMot + L0 - 1])) --L0;
    std::int32_t N = 0;
    std::int32_t N0 = 0;
    std::unique_ptr<char[]> nouveau(corrige ? DonneTexteCorrige(analyse, f, &N, &N0, nullptr, -1, nullptr)
                                            : DonneTexteOriginal(analyse, f, &N, &N0, nullptr, -1, nullptr));
    if (nouveau == nullptr) return false;

    // 2. Blanks after.
    bool avecBlancs = false;
    bool blancsAvant = true;
    // The current choice is checked against the number of choices before it indexes the flags.
    const bool typoMasquee = corrige && choix != nullptr && choix->mesTypoMasquee != nullptr &&
                             choix->monChoixCourant >= 0 && choix->monChoixCourant < choix->monNbChoix &&
                             choix->mesTypoMasquee[choix->monChoixCourant] != 0;
    if (typoMasquee) {
        // When the typography is masked, the blanks on both sides are left alone and the word
        // itself is the only thing replaced.
        blancsAvant = false;
    } else if (c == nullptr || (c->mesDrapeaux & sCorrectionMot::kGardeBlancs) != 0) {
        // Only the word.
    } else {
        const std::int32_t blancsTexte = L - L0;
        const std::int32_t blancsNouveau = N - N0;
        // The blanks are rewritten when their number or their kind differs. One space against one
        // no-break space has equal lengths but different bytes, so it counts as a change. The
        // length test comes first, so the bytes are compared only over a length both texts have.
        avecBlancs = !(blancsTexte == blancsNouveau && std::memcmp(monTexte + debutMot + L0, nouveau.get() + N0,
                                                                   static_cast<std::size_t>(blancsTexte)) == 0);
    }
    std::int32_t nouvelle = avecBlancs ? N : N0;
    std::int32_t ancienne = avecBlancs ? L : L0;
    const std::int32_t ancienneSansBlancs = L0;

    // 3. The host range and the start in the text.
    const JetonPhrase* jetons = maPhrase->mesJetons;
    // Host positions come from the sentence's tokens, while positions in the shown text come from
    // mesDebutsJetons. The two are kept apart and must be moved together below.
    std::int32_t debutHote = maPhrase->monDebut + jetons[f].debut;
    const std::int32_t finHote = maPhrase->monDebut + maPhrase->DonneDecalageJeton(l, avecBlancs);
    std::int32_t debut = debutMot;

    // 4. Blanks before a glued word.
    std::int32_t changeBlancsAvant = 0;
    std::string texte(nouveau.get(), static_cast<std::size_t>(nouvelle));
    std::int32_t longueurCorrection = N0;
    // A merged word holds its joins in its corrected text: the blanks before
    // its first reading are the text's, whatever its last reading glues.
    const bool fusionne = item != nullptr && item->EstFusionne();
    // This applies only to a word with a token before it, as the blanks being replaced are those
    // following token f - 1.
    if (blancsAvant && c != nullptr && !fusionne && (c->mesDrapeaux & sCorrectionMot::kColle) != 0 && f > 0) {
        const JetonPhrase& p = jetons[f - 1];
        std::int32_t ancien = 0;
        std::int32_t neuf = 0;
        int sorte = 0;
        // Correcting goes from the blanks read in the text to those the correction asks for;
        // restoring swaps the two, so the blanks are put back in number and kind.
        if (corrige) {
            ancien = p.espacesApres;
            neuf = c->mesBlancsAvant;
            sorte = c->monEspacementAvant;
        } else {
            ancien = c->mesBlancsAvant;
            neuf = p.espacesApres;
            sorte = p.DonneSorteEspace();
        }
        // Bounded by the start of the word, so that moving back cannot go before the beginning of
        // the sentence. A negative new count is taken as none.
        ancien = std::clamp<std::int32_t>(ancien, 0, debut);
        neuf = std::max<std::int32_t>(neuf, 0);
        texte.insert(0, static_cast<std::size_t>(neuf), BlancDeSorte(sorte));
        nouvelle += neuf;
        longueurCorrection += neuf;
        // Both starts move back over the old blanks, which become part of the replaced range.
        // Removing one space gives ancien = 1 and neuf = 0: the range starts one character
        // earlier, is one longer, and the change passed on is -1.
        debutHote -= ancien;
        debut -= ancien;
        ancienne += ancien;
        changeBlancsAvant = neuf - ancien;
    }

    // 5. The host text must be the one the sentence was read from.
    IAgentTexteur* agent = monCorrecteur->DonneTexteur();
    if (agent == nullptr ||
        !agent->VerifieTexteInchange(debutHote, finHote, maPhrase->monDebut + maPhrase->maLongueur)) {
        monCorrecteur->SignaleCorrectionImpossible(automatique);
        return false;
    }

    // 6. The choice recorded, then the replacement; the choice comes back
    // when the replacement fails.
    std::int16_t choixApplique = -1;
    std::int16_t analyseAppliquee = -1;
    if (choix != nullptr) {
        choixApplique = choix->monChoixApplique;
        analyseAppliquee = choix->monAnalyseAppliquee;
        // Recorded before the replacement because RemplaceTexte updates the word's underline on
        // its way, and that must happen with the new choice in place.
        choix->monChoixApplique = corrige ? choix->monChoixCourant : static_cast<std::int16_t>(-1);
        choix->monAnalyseAppliquee = corrige ? monAnalyseCourante : static_cast<std::int16_t>(-1);
    }
    if (!RemplaceTexte(debutHote, finHote, debut, f, l, texte.data(), nouvelle, ancienne, avecBlancs,
                       longueurCorrection, ancienneSansBlancs, automatique, changeBlancsAvant)) {
        if (choix != nullptr) {
            choix->monChoixApplique = choixApplique;
            choix->monAnalyseAppliquee = analyseAppliquee;
        }
        return false;
    }
    return true;
}

bool Affichage::RemplaceTexte(std::int32_t debutHote, std::int32_t finHote, std::int32_t debut, std::int16_t premier,
                              std::int16_t dernier, const char* texte, std::int32_t nouvelle, std::int32_t ancienne,
                              bool /*avecBlancs*/, std::int32_t longueurCorrection, std::int32_t /*ancienneSansBlancs*/,
                              bool automatique, std::int32_t changeBlancsAvant)
{
    // Checked before anything is touched, so a refused range leaves the host, the window and the
    // sentence alike.
    if (monCorrecteur == nullptr || monTexte == nullptr || mesDebutsJetons == nullptr || maPhrase == nullptr ||
        texte == nullptr || premier < 0 || dernier < premier || dernier >= monNbJetons || debut < 0 || ancienne < 0 ||
        nouvelle < 0 || debut + ancienne > maLongueur)
        return false;
    // The change of length, negative when the text gets shorter. Everything after the word moves
    // by it.
    const std::int32_t d = nouvelle - ancienne;
    // The sentence never grows past what its offsets can hold.
    if (maLongueur + d > kLongueurMaxTexte) {
        monCorrecteur->SignaleCorrectionImpossible(automatique);
        return false;
    }
    // The host first: a host that refuses leaves everything as it was.
    IAgentTexteur* agent = monCorrecteur->DonneTexteur();
    // The host position where the last token begins, taken before the host is changed and used at
    // the very end for the delimiters.
    const std::int32_t finDernierHote = maPhrase->monDebut + maPhrase->mesJetons[dernier].debut;
    if (agent == nullptr || !agent->RemplaceTexteHote(*maPhrase, premier, dernier, debutHote, finHote, texte, nouvelle,
                                                      longueurCorrection, changeBlancsAvant)) {
        monCorrecteur->SignaleCorrectionImpossible(automatique);
        return false;
    }

    // 1. The rest of the text moves; the room grows rather than being
    // written past.
    const std::int32_t reste = maLongueur - (debut + ancienne);
    if (d > 0) {
        // The 8 spare bytes leave a little room past the new length.
        const std::int32_t capacite = maLongueur + d + 8;
        if (capacite > DonneCapaciteTexte()) AssureCapaciteTexte(capacite, maLongueur);
    }
    // Source and destination may overlap, hence memmove. With a start of 4, an old length of 3, a
    // new one of 5 and 20 characters in all, the 13 last characters go from 7 to 9 and the length
    // becomes 22.
    if (d != 0) std::memmove(monTexte + debut + nouvelle, monTexte + debut + ancienne, static_cast<std::size_t>(reste));
    maLongueur = static_cast<std::int16_t>(maLongueur + d);
    // The new text is written after the tail has moved; in the other order, a longer text would
    // overwrite the start of the tail.
    if (nouvelle > 0) std::memcpy(monTexte + debut, texte, static_cast<std::size_t>(nouvelle));

    // 2. The window.
    monCorrecteur->RemplaceTexteFenetre(maPosition + debut, maPosition + debut + ancienne, texte, nouvelle);

    // 3. Token starts.
    mesDebutsJetons[premier] = static_cast<std::int16_t>(mesDebutsJetons[premier] + changeBlancsAvant);
    // The loop includes the entry after the last token, which marks the end of the text and gives
    // the new length to the count below. The first token has moved only by the change of the
    // blanks before it, not by the whole change.
    for (std::int16_t t = static_cast<std::int16_t>(dernier + 1); t <= monNbJetons; ++t)
        mesDebutsJetons[t] = static_cast<std::int16_t>(mesDebutsJetons[t] + d);
    // The inner tokens of the word stay inside it, in order.
    for (std::int16_t t = static_cast<std::int16_t>(premier + 1); t <= dernier; ++t)
        mesDebutsJetons[t] =
            std::clamp<std::int16_t>(mesDebutsJetons[t], mesDebutsJetons[t - 1], mesDebutsJetons[dernier + 1]);
    RepositionneJetons(premier);

    // 4. Counts, search marks, underlines.
    CompteMotsEtCaracteres(mesDebutsJetons[monNbJetons]);
    MarqueRecherche();
    // The underline is updated once the token starts are right.
    if (mesChoixMots != nullptr) MetsAJourSouligneMot(premier);
    RedessineSoulignements();

    // 5. The later sentences.
    monCorrecteur->DecaleAffichages(static_cast<std::int16_t>(d), this, false);

    // 6. The selection.
    if (!automatique) SelectionneMot(premier, true, false);

    // 7. The cell's text in the host changed.
    estCelluleModifiee = true;

    // 8. The delimiters after the word.
    monCorrecteur->DecaleDelimiteurs(static_cast<std::int16_t>(d), finDernierHote);
    return true;
}

// Stores the word's limits as the corrector's selection, then asks for it to be shown, passing the
// bounds of the whole sentence along. Does nothing when the sentence cannot be displayed.
void Affichage::SelectionneMot(std::int16_t jeton, bool defile, bool centre)
{
    if (monCorrecteur == nullptr || !EstAffichable()) return;
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    DonneDebutFinMot(jeton, debut, fin, false);
    monCorrecteur->maSelectionDebut = debut;
    monCorrecteur->maSelectionFin = fin;
    monCorrecteur->MontreSelection(debut, fin, defile, centre, maPosition, maPosition + maLongueur);
}

// Applies to this sentence the action chosen for a group of identical detections, each word
// finding its group through its cell. The token must still start a word, so that a word is handled
// once.
void Affichage::AppliqueActionsGroupe()
{
    if (!EstAffichable() || mesChoixMots == nullptr) return;
    for (std::int16_t t = 0; t < monNbJetons; ++t) {
        sChoixMot* choix = mesChoixMots[t];
        if (choix == nullptr || choix->maCleDetection == nullptr || !DebuteMot(t)) continue;
        // The group cell holds the group's key, null for none.
        const auto* cle = static_cast<const sDetectionMultiple*>(*static_cast<void**>(choix->maCleDetection));
        if (cle == nullptr) continue;
        if (cle->action == CtrlCorrecteur::kCmdCorriger) {
            // Only a word with nothing applied is corrected, so running this again does not
            // replace the same word twice. The call is marked automatic, which leaves the
            // selection where it is.
            if (choix->monChoixApplique == -1) CorrigeMot(t, true, true);
        } else if (cle->action == CtrlCorrecteur::kCmdIgnorer && choix->monSouligne != nullptr) {
            choix->monSouligne->MetsEtat(1);
        }
    }
}

// Takes the word out of its group, then computes the key of the group it belongs to now and enters
// it. The messages' grouping modes decide which parts the key has: the message numbers, the word's
// number, the original text, the corrected text or the opening sign. Words with equal keys are
// identical cases.
void Affichage::EnregistreCleDetection(std::int16_t jeton, bool rafraichit)
{
    if (monCorrecteur == nullptr || mesChoixMots == nullptr || jeton < 0 || jeton >= monNbJetons) return;
    sChoixMot* choix = mesChoixMots[jeton];
    if (choix == nullptr || choix->maCleDetection == nullptr || choix->monSouligne == nullptr) return;
    // A reference to the heap cell itself, so the assignment at the end is seen by
    // AppliqueActionsGroupe.
    void*& groupe = *static_cast<void**>(choix->maCleDetection);
    // The withdrawal comes before the tests, so a word that no longer qualifies leaves its old
    // group even though the method returns early.
    monCorrecteur->RetireCasIdentique(groupe, choix->monSouligne, rafraichit);
    if (choix->monSouligne->DonneSorte() < 3 || choix->monNbChoix != 1) return;
    const Liste* messages = choix->DonneDetections(choix->monChoixCourant);
    if (messages == nullptr || messages->Grandeur == 0) return;
    std::uint32_t mode = 0;
    for (const Cellule* c = messages->Debut; c != nullptr; c = c->suivant) {
        const auto* m = static_cast<const typMessageDetection*>(c->donnee);
        // The number is checked against the table size before it is used as an index; a null
        // message or a number out of range gives mode 0 and ends the grouping.
        const std::uint16_t modeMessage = m != nullptr && m->monNoMessage < kNbTypesDetection
                                              ? TableInfoDetections[m->monNoMessage].monModeGroupement
                                              : 0;
        // A message without a grouping mode: no group.
        if (modeMessage == 0) return;
        // The modes of the messages are combined, so the key includes each part that at least one
        // message asks for.
        mode |= modeMessage;
    }
    sDetectionMultiple cle;
    cle.leType = mode;
    for (const Cellule* c = messages->Debut; c != nullptr; c = c->suivant) {
        const auto* m = static_cast<const typMessageDetection*>(c->donnee);
        // Under this mode, messages 314 and 316 do not enter the key, so words that differ only by
        // them share a group. The message cannot be null here, as the loop above would have
        // returned.
        if ((mode & 0x100) != 0 && (m->monNoMessage == 314 || m->monNoMessage == 316)) continue;
        cle.lesEnBref.insert(m->monNoMessage);
    }
    std::int32_t n = 0;
    std::unique_ptr<char[]> original(DonneTexteOriginalMot(jeton, &n));
    const std::string texteOriginal =
        original != nullptr ? std::string(original.get(), static_cast<std::size_t>(n)) : "";
    if ((mode & 0x02) != 0) {
        const Affiche* item = DonneAffiche(monAnalyseCourante, jeton);
        if (item == nullptr || item->EstFusionne()) return;
        // The low 22 bits hold the magnitude and bit 22 the sign: 0x400005 gives -5.
        const auto magnitude = static_cast<std::int32_t>(item->monInfo.mots[0] & 0x3FFFFF);
        cle.noMot = (item->monInfo.mots[0] & (1u << 22)) != 0 ? -magnitude : magnitude;
    }
    if ((mode & 0x04) != 0) cle.graphieOrig = texteOriginal;
    if ((mode & 0x08) != 0) {
        std::int32_t nc = 0;
        std::unique_ptr<char[]> corrige(DonneTexteCorrigeMot(jeton, &nc));
        if (corrige != nullptr) cle.graphieCorr.assign(corrige.get(), static_cast<std::size_t>(nc));
    }
    // For paired signs, both signs of a pair give the same number, so an opening and a closing
    // bracket fall into one group. This takes the place of any word number set above.
    if ((mode & 0x10) != 0) {
        if (texteOriginal.empty()) return;
        const auto c = static_cast<unsigned char>(texteOriginal[0]);
        std::int32_t signe = 0;
        switch (c) {
            case '"':
            case '\'': signe = c; break;
            case '(':
            case ')': signe = '('; break;
            case '[':
            case ']': signe = '['; break;
            case '{':
            case '}': signe = '{'; break;
            // These bytes are the Mac Roman guillemets, followed by the curly double and single
            // quotes.
            case 0xC7:
            case 0xC8: signe = 0xC7; break;
            case 0xD2:
            case 0xD3: signe = 0xD2; break;
            case 0xD4:
            case 0xD5: signe = 0xD4; break;
            // A text starting with any other character gets no key, and the word stays without a
            // group.
            default: return;
        }
        cle.noMot = signe;
    }
    auto it = monCorrecteur->AjouteCasIdentique(cle, choix->monSouligne, rafraichit);
    // The cell points to the key held by the corrector's container, not to the local one, which
    // ends with this call. The pointer is good as long as that entry stays in place.
    groupe = const_cast<sDetectionMultiple*>(&it->first);
}
