// The texts that the corrector shows about one word of a displayed sentence:
// the class summary and label of each of its alternatives, and the tooltip
// of its detections.

#include <cstring>
#include <memory>
#include <string>

#include "app/corrector/Affichage.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/Tooltip.h"
#include "app/corrector/sChoixAffiche.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/styled/oSTstream.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "settings/TableInfoDetections.h"

namespace {

// The length of a message's text without its closing line break; 0 for no
// text.
int LongueurTexte(const typMessageDetection* m)
{
    if (m == nullptr || m->monTexte == nullptr) return 0;
    int n = static_cast<int>(std::strlen(m->monTexte));
    if (n > 0 && m->monTexte[n - 1] == '\r') --n;
    return n;
}

const typMessageDetection* Message(const Cellule* c)
{
    return static_cast<const typMessageDetection*>(c->donnee);
}

// The corrected text of choice k of the word at a token (without its
// blanks) and the original text of the word in the choice's analysis
// (without its last blanks).
void TextesDuChoix(const Affichage& affichage, const sChoixMot* choix, std::int16_t jeton, int k, std::string& corrige,
                   std::string& original)
{
    const std::int16_t analyse = affichage.DonneAnalyseDuChoix(choix, static_cast<std::int16_t>(k), jeton);
    std::int32_t n = 0;
    std::int32_t L = 0;
    char* texte = affichage.DonneTexteCorrige(analyse, jeton, &n, &L, nullptr, -1, nullptr);
    corrige.assign(texte != nullptr ? texte : "", texte != nullptr ? static_cast<std::size_t>(L) : 0);
    delete[] texte;
    std::int32_t O = 0;
    texte = affichage.DonneTexteOriginal(analyse, jeton, &n, &O, nullptr, -1, nullptr);
    original.assign(texte != nullptr ? texte : "", texte != nullptr ? static_cast<std::size_t>(O) : 0);
    delete[] texte;
}

// The guide link kind of a message category: 2 the dictionaries, 1 a guide
// article, 0 none.
int SorteLien(std::uint16_t categorie)
{
    if (categorie >= 133 && categorie <= 135) return 2;
    if (categorie >= 136 && categorie <= 934) return 1;
    return 0;
}

}  // namespace

bool Affichage::MessagesEgaux(const typMessageDetection* a, const typMessageDetection* b)
{
    if (a == nullptr || b == nullptr) return a == b;
    const int la = LongueurTexte(a);
    const int lb = LongueurTexte(b);
    if (la > 0 && lb > 0) return std::strcmp(a->monTexte, b->monTexte) == 0;
    if (la == 0 && lb == 0) return DonneClasseDetection(a->monNoMessage) == DonneClasseDetection(b->monNoMessage);
    return false;
}

bool Affichage::EstErreurDouteuse(const typMessageDetection* m)
{
    if (m == nullptr || (m->mesIndicateurs & 0x02) == 0 || m->maGravite != 2) return false;
    return m->monNoMessage >= kNbTypesDetection || !TableInfoDetections[m->monNoMessage].monSurEnAnalysePartielle;
}

const char* Affichage::DonneNomClasse(const typMessageDetection* m)
{
    // Class 0 marks a detection without class: it names nothing.
    const int classe = m == nullptr ? 0 : DonneClasseDetection(m->monNoMessage);
    const char* nom = classe == 0 ? nullptr : typContexte::DonneEtiquetteRemarque(classe);
    return nom == nullptr ? "" : nom;
}

UniChaine Affichage::ResumeMessages(const sChoixMot* choix, int c, bool marqueAlertes, int* nombre, bool* douteux)
{
    UniChaine classes;
    if (nombre != nullptr) *nombre = 0;
    const Liste* liste = choix != nullptr ? choix->DonneDetections(c) : nullptr;
    const int nbErreurs = liste != nullptr && choix->mesNbErreurs != nullptr ? choix->mesNbErreurs[c] : 0;
    bool premiere = true;
    const typMessageDetection* precedent = nullptr;
    int i = 0;
    for (const Cellule* cel = liste != nullptr ? liste->Debut : nullptr; cel != nullptr; cel = cel->suivant, ++i) {
        const typMessageDetection* m = Message(cel);
        if (m == nullptr) continue;
        const bool egal = precedent != nullptr && MessagesEgaux(m, precedent);
        precedent = m;
        if (egal) continue;
        if (douteux != nullptr && EstErreurDouteuse(m)) *douteux = true;
        if (!premiere) classes.AjouteFin(" + ", UniChaine::kCodageMacRoman);
        premiere = false;
        if (nombre != nullptr) ++*nombre;
        const int n = LongueurTexte(m);
        if (n > 0)
            classes.AjouteFin(m->monTexte, UniChaine::kCodageMacRoman, n);
        else
            classes.AjouteFin(DonneNomClasse(m), UniChaine::kCodageMacRoman);
        if (marqueAlertes && i >= nbErreurs) classes.AjouteFin("?", UniChaine::kCodageMacRoman);
    }
    return classes;
}

void Affichage::ResumeClasses(const sChoixMot* choix, sChoixAffiche* tableau, int c) const
{
    if (tableau == nullptr) return;
    sChoixAffiche& alternative = tableau[c];
    // The underline's identifier is the corrector window's; none here.
    alternative.monIdSouligne = 0;
    // The corrector window would put first the classes under its selected
    // prism; without one the list order stands.
    int nombre = 0;
    bool douteux = false;
    alternative.mesClasses = ResumeMessages(choix, c, true, &nombre, &douteux);
    if (douteux) alternative.estDouteux = 1;
    if (nombre == 0) alternative.mesClasses = UniChaine("(correct)", UniChaine::kCodageMacRoman);
}

void Affichage::EtiquetteChoix(const sChoixMot& choix, int k, const char* corrige, int L, const char* original, int O,
                               sChoixAffiche& alternative)
{
    if (L < 0) L = 0;
    if (O < 0) O = 0;
    const bool plusieurs = choix.monNbChoix > 1;
    const bool differe = L != O || (L > 0 && std::memcmp(corrige, original, static_cast<std::size_t>(L)) != 0);
    if (k == choix.monChoixApplique) {
        if (O > 0 && (plusieurs || differe)) {
            alternative.monLibelle = UniChaine("(*", UniChaine::kCodageMacRoman);
            alternative.monLibelle.AjouteFin(original, UniChaine::kCodageMacRoman, O);
            alternative.monLibelle.AjouteFin(")", UniChaine::kCodageMacRoman);
            alternative.maSorte = 2;
            alternative.monLibelle.ConvertisEspacesAnalyseur();
        }
    } else if (L > 0 && (plusieurs || choix.monChoixApplique == -2 || differe)) {
        alternative.monLibelle = UniChaine(corrige, UniChaine::kCodageMacRoman, L);
        alternative.maSorte = differe ? 3 : 1;
        alternative.monLibelle.ConvertisEspacesAnalyseur();
    }
}

void Affichage::DonneChoixMot(std::int16_t jeton, std::int16_t& nb, sChoixAffiche*& tableau) const
{
    nb = 0;
    tableau = nullptr;
    if (!EstAffichable() || mesChoixMots == nullptr || jeton < 0 || jeton >= monNbJetons) return;
    const sChoixMot* choix = mesChoixMots[jeton];
    if (choix == nullptr || choix->monNbChoix <= 0) return;
    nb = choix->monNbChoix;
    tableau = new sChoixAffiche[static_cast<std::size_t>(nb)]();
    bool blancsDifferents = false;
    const bool offerts = ChoixAffichable(choix, jeton, &blancsDifferents) && !blancsDifferents;
    std::string corrige;
    std::string original;
    for (int k = 0; k < nb; ++k) {
        ResumeClasses(choix, tableau, k);
        if (offerts) {
            TextesDuChoix(*this, choix, jeton, k, corrige, original);
            EtiquetteChoix(*choix, k, corrige.data(), static_cast<int>(corrige.size()), original.data(),
                           static_cast<int>(original.size()), tableau[k]);
        }
        if (nb > 1) tableau[k].estCourant = k == choix->monChoixCourant ? 1 : 0;
    }
}

void Affichage::EcrisInfobulle(Tooltip* tooltip, std::int16_t jeton) const
{
    if (tooltip == nullptr || !EstAffichable()) return;
    oSTstream flux(0);
    // Without a corrector window there are no tabulations to write.
    if (tooltip->estDiscontinuite) {
        tooltip->AjouteBoutonLien(579, 1);
        flux.Ecris(
            "Elvorin n’a pas trouvé d’analyse complète pour cette phrase. Les marques de discontinuité "
            "indiquent où l’analyse achoppe; vérifiez autour de ces marques s’il manque un mot ou si une "
            "virgule est mal placée."_mr);
        tooltip->RemplisBulle(flux, -1);
        return;
    }
    if (mesChoixMots == nullptr || jeton < 0 || jeton >= monNbJetons) return;
    const sChoixMot* choix = mesChoixMots[jeton];
    if (choix == nullptr || choix->monSouligne == nullptr) return;
    const int sorte = choix->monSouligne->DonneSorte();
    if (sorte >= 3) {
        const Liste* liste = choix->DonneDetections(choix->monChoixCourant);
        const Cellule* debut = liste != nullptr ? liste->Debut : nullptr;
        for (const Cellule* cel = debut; cel != nullptr; cel = cel->suivant) {
            if (EstErreurDouteuse(Message(cel))) {
                flux.Ecris("\vC1");
                flux.Ecris("Analyse partielle : diagnostic à vérifier"_mr);
                flux.Ecris("\vc\r");
                tooltip->AjouteIconeAnalysePartielle();
                break;
            }
        }
        // Runs of consecutive equal messages: a text written once per run.
        const Cellule* debutSerie = nullptr;
        for (const Cellule* cel = debut; cel != nullptr; cel = cel->suivant) {
            const typMessageDetection* m = Message(cel);
            if (m == nullptr) continue;
            if (debutSerie == nullptr || !MessagesEgaux(m, Message(debutSerie))) debutSerie = cel;
            bool dejaEcrit = false;
            for (const Cellule* avant = debutSerie; avant != cel && !dejaEcrit; avant = avant->suivant) {
                const typMessageDetection* a = Message(avant);
                dejaEcrit = a != nullptr && std::strcmp(a->monTexte != nullptr ? a->monTexte : "",
                                                        m->monTexte != nullptr ? m->monTexte : "") == 0;
            }
            if (dejaEcrit) continue;
            const char* classe = DonneNomClasse(m);
            if (m->monNoMessage == 485 && m->monTexteComplementaire != nullptr && m->monTexteComplementaire[0] != '\0')
                classe = m->monTexteComplementaire;
            // A detection of class 0 has no class name: no title.
            if (classe[0] != '\0') {
                flux.Ecris("\vS");
                flux.Ecris(classe);
                flux.Ecris("\vs");
                flux.Ecris(" ");
            }
            tooltip->AjouteBoutonLien(m->maCategorie, SorteLien(m->maCategorie));
            flux.Ecris("– "_mr);
            flux.Ecris(m->monTexte);
        }
        if (debut == nullptr) {
            const bool autreChoix = choix->monNbChoix > 1 && choix->monChoixApplique != -1 &&
                                    choix->monChoixApplique != choix->monChoixCourant;
            flux.Ecris(autreChoix ? "Selon ce sens, le mot original serait correct. Effectuez la correction pour y "
                                    "revenir."_mr
                                  : "Effectuez la correction pour revenir au mot original."_mr);
        }
    } else if (sorte == 2) {
        flux.Ecris("Le mot original est peut-être correct, mais "_mr);
        flux.Ecris(choix->monNbChoix < 3 ? "une autre écriture, en vert ci-dessus, est possible"_mr
                                         : "d’autres écritures, en vert ci-dessus, sont possibles"_mr);
        flux.Ecris(" selon le sens voulu. Cliquez sur chaque suggestion pour en voir l’explication."_mr);
    } else {
        return;  // kinds 0 and 1 write nothing
    }
    tooltip->RemplisBulle(flux, choix->monChoixCourant);
}

void Affichage::DonneContexteMot(UniChaine& sortie, std::int16_t jeton) const
{
    sortie = UniChaine();
    if (!EstAffichable() || jeton < 0 || jeton >= monNbJetons) return;
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    DonnePlageMot(jeton, premier, dernier);
    std::int32_t longueur = 0;
    std::unique_ptr<char[]> mot(DonneTexteOriginalMot(premier, &longueur));
    if (mot == nullptr) return;
    std::int16_t precedent = premier;
    if (MotPrecedent(precedent) && precedent >= 0 && precedent < premier) {
        std::int32_t l = 0;
        std::unique_ptr<char[]> avant(DonneTexteOriginalMot(precedent, &l));
        if (avant != nullptr && l > 0) {
            sortie = UniChaine(avant.get(), UniChaine::kCodageMacRoman, l);
            sortie.AjouteFin(" | ", UniChaine::kCodageMacRoman);
        }
    }
    sortie.AjouteFin(mot.get(), UniChaine::kCodageMacRoman, longueur);
}
