/*
 * Runs a search by letters in two passes: a count made as soon as the word changes, then a listing
 * that builds the lines when results are asked for. monCalculRequis links them: a new word or new
 * options raise it and the listing lowers it, so a repeated request does no work. Both passes
 * write monNbResultats and monNbTotal, from which the heading is made. The heading function takes
 * a CtrlDictionnaires, so it is not tied to this class.
 */
#include "dictionaries/window/CtrlAnagrammes.h"

#include <string>

#include "dictionaries/window/EtatAnagrammes.h"
#include "dictionaries/window/IFenOuvrages.h"

namespace {

UniChaine U8(const std::string& texte)
{
    return UniChaine(texte.c_str(), UniChaine::kCodageUTF8);
}

// The searches gather at most that many forms.
constexpr std::int32_t kMaxRassembles = 5000;

}  // namespace

UniChaine TexteResultatRechercheLettres(CtrlDictionnaires& ctrl, const UniChaine& motif, std::int32_t total,
                                        const UniChaine& mot, bool gras, bool deQuandResultats)
{
    const bool motDonne = !mot.EstVide();
    const UniChaine montre = motDonne ? mot : motif;
    // With a word given, -1 stands for no count: CtrlAnagrammes answers its plural title to it,
    // and no number is added at the end.
    const std::int32_t nb = motDonne ? -1 : ctrl.DonneNbResultats();
    UniChaine texte = ctrl.DonneTitreResultats(nb);
    if (montre.EstVide()) return texte;
    // Asks the work for its count again because nb is -1 when a word was given.
    texte += U8(deQuandResultats && ctrl.DonneNbResultats() != 0 ? " de " : " pour ");
    texte += CtrlDictionnaires::EnGras(montre, gras);
    if (!motDonne && nb > 0) {
        // The limit is tested first: 5000 listed of 7200 gives " (5000/plus de 5000)", 80 of 120
        // gives " (80/120)" and 80 of 80 gives " (80)".
        if (total > kMaxRassembles)
            texte += U8(" (" + std::to_string(nb) + "/plus de " + std::to_string(kMaxRassembles) + ")");
        else if (nb < total)
            texte += U8(" (" + std::to_string(nb) + "/" + std::to_string(total) + ")");
        else
            texte += U8(" (" + std::to_string(nb) + ")");
    }
    return texte;
}

CtrlAnagrammes::CtrlAnagrammes(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitions)
    : CtrlDictionnaires(ctrlOuvrages, ctrlDefinitions), mesListesResultats{&mesResultats}
{}

CtrlAnagrammes::~CtrlAnagrammes()
{
    VideListe(mesResultats);
}

UniChaine CtrlAnagrammes::DonneTitreResultats(std::int32_t nb)
{
    return U8(nb == 0 ? "Aucune anagramme" : nb == 1 ? "Anagramme" : "Anagrammes");
}

UniChaine CtrlAnagrammes::DonneTexteResultat(UniChaine mot, bool gras)
{
    return TexteResultatRechercheLettres(*this, monMotif, monNbTotal, mot, gras, true);
}

TexoDefs::eTypeDictionnaire CtrlAnagrammes::DonneTypeDictionnaire()
{
    return TexoDefs::kAnagrammes;
}

bool CtrlAnagrammes::CalculeResultats()
{
    if (!monCalculRequis) return false;
    VideListe(mesResultats);
    InterfaceAnalex::ListeMotsResultat fiches;
    int nb = 0, total = 0;
    monInterfaceAnalex.RechercheAnagrammes(monMotif, mesOptions, true, &fiches, &nb, &total, nullptr);
    monNbResultats = nb;
    monNbTotal = total;
    // The records handed over belong to this method: each is freed once its line is built.
    for (Fiche* fiche : fiches) {
        mesResultats.push_back(new MotResultat(*fiche));
        delete fiche;
    }
    // Lowered before the window is told, so a computation asked for during the redisplay returns
    // at once.
    monCalculRequis = false;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageDemandeReaffichage(this);
    return true;
}

void CtrlAnagrammes::CompteResultats()
{
    int nb = 0, total = 0;
    monInterfaceAnalex.RechercheAnagrammes(monMotif, mesOptions, false, nullptr, &nb, &total, &monTexteAnnexe);
    monNbResultats = nb;
    monNbTotal = total;
}

void CtrlAnagrammes::ChangeMot(const Fiche* resultat, const UniChaine& texte)
{
    monNbResultats = -1;
    monCalculRequis = true;
    VideListe(mesResultats);
    // The window sets up the options before the count at the end, which reads mesOptions.
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageInitialiseOptions(this);
    if (resultat != nullptr) {
        monMotResultat = *resultat;
        monMotif = UniChaine(resultat->mot, UniChaine::kCodageMacRoman);
    } else {
        monMotResultat.EffaceMotResultat();
        monMotif = texte;
    }
    CompteResultats();
}

void CtrlAnagrammes::ChangeSelection(const Fiche* ligne, const UniChaine& texte)
{
    monTexteSelection = texte;
    MontreDansPanneau(ligne);
}

UniChaine CtrlAnagrammes::DonneMotParDefaut()
{
    return monMotif;
}

const CtrlDictionnaires::ListeResultats* CtrlAnagrammes::DonneListeResultats()
{
    return &mesResultats;
}

const std::vector<CtrlDictionnaires::ListeResultats*>* CtrlAnagrammes::DonneListesResultats()
{
    return &mesListesResultats;
}

EtatAbstrait* CtrlAnagrammes::CreeEtat()
{
    auto* etat = new EtatAnagrammes;
    RemplisEtat(*etat);
    // One boolean per box; kToujours is not saved because MetsOptions puts it back.
    etat->mesOptions[EtatAnagrammes::kAjouteLettres] = (mesOptions & kAjouteLettre) != 0;
    etat->mesOptions[EtatAnagrammes::kEnleveLettres] = (mesOptions & kEnleveLettre) != 0;
    etat->mesOptions[EtatAnagrammes::kPonctuation] = (mesOptions & kPonctuation) != 0;
    etat->mesOptions[EtatAnagrammes::kNomsPropres] = (mesOptions & kNomsPropres) != 0;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageProduitEtat(this, etat);
    return etat;
}

void CtrlAnagrammes::RestaureEtat(const EtatAbstrait* etat)
{
    // Options come back before the base class restores the rest, so that a search started there
    // uses them. A state of another type leaves them unchanged.
    if (const auto* propre = dynamic_cast<const EtatAnagrammes*>(etat); propre != nullptr)
        MetsOptions(propre->mesOptions[EtatAnagrammes::kAjouteLettres],
                    propre->mesOptions[EtatAnagrammes::kEnleveLettres],
                    propre->mesOptions[EtatAnagrammes::kPonctuation], propre->mesOptions[EtatAnagrammes::kNomsPropres]);
    CtrlDictionnaires::RestaureEtat(etat);
}

void CtrlAnagrammes::MetsOptions(bool ajoute, bool enleve, bool ponctuation, bool nomsPropres)
{
    // For example, ajoute with ponctuation gives 0x1 | 0x8 | 0x4 = 0xD. With no box ticked the
    // result is 0x1, the initial value, and the lines stay valid.
    std::uint32_t options = ajoute ? kToujours | kAjouteLettre : kToujours;
    if (enleve) options |= kEnleveLettre;
    if (ponctuation) options |= kPonctuation;
    if (nomsPropres) options |= kNomsPropres;
    if (options == mesOptions) return;
    mesOptions = options;
    monCalculRequis = true;
}
