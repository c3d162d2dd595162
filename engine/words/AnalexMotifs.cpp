// The special forms of the analyser: one pattern of TableMotifsFormes tried
// at the current token, the reading it makes, and the typography detections
// that reading raises in a sentence.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/bytes/CasseMots.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TableMotifsFormes.h"
#include "engine/words/contexte/typContexte.h"

namespace {

constexpr uint64_t kIndicateurIntervalle = 0x10000000;
constexpr uint64_t kIndicateurPlusieursValeurs = 0x1000000;

// The typography detection of a special-form reading (first row that
// applies); nothing when none does.
void SignaleDetectionMotif(Mot* mot, const typResultatMotif& r)
{
    typContexte contexte;
    if (r.categorie == 85 && r.verifieEspaces) {
        contexte.AjouteTexte("Dans une énumération, on emploie le tiret plutôt que le trait d’union."_mr);
        mot->SignaleDetectionListe0(63, 2, 478, &contexte, 749, 4, 0);
    } else if (r.mauvaisOrdinal) {
        contexte.AjouteTexte("Ce numéral est mal abrégé."_mr);
        mot->SignaleDetectionListe0(12, 2, r.sorteSuffixe == 2 ? 321 : 319, &contexte, 733, r.categorie == 74 ? 1 : 2,
                                    0);
    } else if (r.categorie == 90 && r.verifieEspaces) {
        if (r.messageEspaces == kMessageEspacesInsecableDemandee) {
            contexte.AjouteTexte(
                "Vos réglages demandent une espace \vGinsécable\vg entre le chiffre et l’abréviation de mesure."_mr);
            mot->SignaleDetectionListe0(27, 2, 428, &contexte, 716, 1, 0);
        } else if (r.messageEspaces == kMessageEspacesSecableDemandee) {
            contexte.AjouteTexte(
                "Vos réglages demandent une espace \vGsécable\vg entre le chiffre et l’abréviation de mesure."_mr);
            mot->SignaleDetectionListe0(27, 2, 427, &contexte, 716, 1, 0);
        } else {
            contexte.AjouteTexte("L’heure n’est pas correctement écrite."_mr);
            mot->SignaleDetectionListe0(27, 2, 376, &contexte, 716, 1, 0);
        }
    } else if (r.verifieEspaces) {
        contexte.AjouteTexte("Cette expression semble mal écrite."_mr);
        mot->SignaleDetectionListe0(58, 2, 319, &contexte, 136, 2, 0);
    }
}

}  // namespace

Mot* Analex::EssaieMotif(int& index, const char* texte, const char* fin, const char* texteEcrit, bool& nombresPermis)
{
    if (index < 0 || index >= kNbMotifsFormes) {
        index = kNbMotifsFormes;
        return nullptr;
    }
    const int numero = index++;
    if (texte == nullptr || texteEcrit == nullptr || fin == nullptr || fin <= texte) return nullptr;
    if (!MotifPeutCommencer(numero, *texte)) return nullptr;
    const typMotifForme& motif = TableMotifsFormes[numero];
    if (!nombresPermis && motif.categorie == 71) return nullptr;

    const bool phrase = EnPhrase();
    typContexteMotif contexte;
    contexte.formeSeule = !phrase;
    contexte.premierJeton = phrase && monInfo.maPosJeton == 0;
    contexte.etat = monInfo.monEtat;
    contexte.modeConsultation = monModeConsultation;
    contexte.reglages = DonneReglages();
    typResultatMotif r;
    if (!LisMotif(numero, texte, fin, texteEcrit, contexte, r)) return nullptr;
    if (r.arret) index = kNbMotifsFormes;
    if (r.desactiveNombres) nombresPermis = false;

    // The reading flag of an identifier that starts like a known word is
    // cleared (in a sentence).
    bool drapeau = motif.drapeau != 0;
    if (drapeau && phrase && r.identificateur >= 0 &&
        CommenceParMotConnu(texteEcrit + r.identificateur, texteEcrit + r.longueur, contexte.premierJeton))
        drapeau = false;

    // Span: from the current token to the token where the match ends.
    const int32_t debut = monInfo.maPosJeton;
    // In a sentence the end is a token; for a single form a byte offset.
    const int32_t limite = phrase ? monNbJetons : debut + r.longueur;
    int32_t finJeton = DonneJetonDePosition(texte, texte + r.longueur, debut);
    if (finJeton < 0 || finJeton > limite) finJeton = limite;
    if (finJeton <= debut) finJeton = debut + 1;

    // In a sentence the tokens record the kind of the spaces between them
    // (the token text keeps a plain space for each).
    if (phrase && r.egalSaufEspaces) NoteSorteEspacesMotif(r, DonneSorteEspaces(debut, finJeton), contexte.reglages);

    Mot* mot = DonneMotEternel(r.motEternel, nullptr);
    if (mot == nullptr) return nullptr;
    mot->MetsDebut(debut);
    mot->MetsFin(finJeton);
    mot->MetsCategorie(r.categorie);
    mot->MetsPoids(motif.poids);
    mot->MetsOctetLexieA(motif.sorte == kSorteMotifCodePostal ? 2 : 1);
    if (r.longueurForme > 0)
        mot->MetsFormes(r.forme, r.forme, r.longueurForme);
    else
        mot->MetsFormes(texteEcrit, texte, r.longueur);
    mot->MetsFormesInitiales(texteEcrit, texte, r.longueur);
    const int64_t premiere = r.valeurs[0];
    mot->MetsInfoMorpho(static_cast<int32_t>(std::clamp<int64_t>(premiere, 0, INT32_MAX)));
    mot->MetsDrapeauEtat1(true);
    mot->MetsIndicateurs(kIndicateurIntervalle, r.intervalle);
    if (r.categorie == 71) {
        if (r.intervalle) {
            mot->MetsDrapeauMorpho1(true);
        } else {
            if (r.nbValeurs >= 2) mot->MetsIndicateurs(kIndicateurPlusieursValeurs, true);
            if (r.signe)
                mot->MetsDrapeauMorpho2(true);
            else if (r.nbValeurs < 2)
                mot->MetsDrapeauMorpho1(true);
        }
        const int32_t longueurForme = r.longueurForme > 0 ? r.longueurForme : r.longueur;
        if (r.nbValeurs == 1 && r.chiffresDernierE == longueurForme) mot->MetsDrapeauAnalyse4(true);
    }
    if (drapeau) mot->MetsDrapeauLecture2(true);
    if (r.verifieEspaces || r.mauvaisOrdinal) {
        mot->MetsDrapeauAnalyse2(true);
        mot->MetsDrapeauAnalyse1(true);
    }
    const bool uniteDeTemps = motif.sorte == kSorteMotifHeure || motif.sorte == kSorteMotifDuree;
    if (uniteDeTemps && r.uniteSinguliere)
        mot->MetsNombreCourant(1);
    else if (r.sorteSuffixe >= 0)
        mot->MetsNombreCourant(r.nombreSuffixe);
    else
        mot->MetsNombreCourant(3);
    if (motif.sorte != kSorteMotifHeure) mot->MetsCasse(DonneCasseJetons(debut, finJeton));
    uint8_t codeA = 0, codeB = 0;
    DonneCodesForme(finJeton - 1, codeA, codeB);
    mot->MetsCodesForme(codeA, codeB);

    Mot* ajoute = AjouteMot(mot);
    if (phrase) SignaleDetectionMotif(mot, r);
    FiltreLecture(mot);
    return ajoute != nullptr ? ajoute : mot;
}

// The identifier is given as written (its case matters for the first word).
bool Analex::CommenceParMotConnu(const char* debut, const char* fin, bool premierMot)
{
    if (debut == nullptr || fin == nullptr || fin <= debut) return false;
    for (const char* p = debut; p < fin; ++p)
        if (*p == ':' && (p + 1 >= fin || p[1] != '/')) return true;
    const int32_t chiffres = LongueurChiffresInitiaux(debut, fin);
    if (chiffres == 0) return false;
    const char* lettres = debut + chiffres;
    int32_t n = 0;
    while (lettres + n < fin && ClasseCar(lettres[n]) <= kClasseMajVoyelle) ++n;
    if (n == 0) return false;
    // The first word of the sentence: a capitalised part is enough.
    if (premierMot && ::DonneCasse(lettres, nullptr, n) == 6) return true;
    if (n >= 200) return false;
    char forme[200];
    std::memcpy(forme, lettres, n);
    Liste* lectures = AnalyseForme(forme, n, false, false, true, false, false, false, 9, nullptr, nullptr, 0);
    return lectures != nullptr && lectures->Grandeur > 0;
}
