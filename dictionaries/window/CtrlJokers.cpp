/*
 * Searches in two passes. ChangeMotTexte submits the pattern without asking for records, which
 * settles whether it is accepted and gives the counts; CalculeResultats later runs the same
 * pattern to obtain the lines. monCalculRequis links the two: a newly accepted pattern or a change
 * of options raises it, and the computation lowers it. estMotifInvalide blocks the second pass
 * until a later pattern is accepted.
 */
#include "dictionaries/window/CtrlJokers.h"

#include "dictionaries/window/CtrlAnagrammes.h"
#include "dictionaries/window/EtatJokers.h"
#include "dictionaries/window/IFenOuvrages.h"

namespace {

UniChaine U8(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

}  // namespace

CtrlJokers::CtrlJokers(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitions)
    : CtrlDictionnaires(ctrlOuvrages, ctrlDefinitions), mesListesResultats{&mesResultats}
{}

CtrlJokers::~CtrlJokers()
{
    VideListe(mesResultats);
}

UniChaine CtrlJokers::DonneTitreResultats(std::int32_t nb)
{
    return U8(nb == 0 ? "Aucun résultat" : nb == 1 ? "Résultat" : "Résultats");
}

UniChaine CtrlJokers::DonneTexteResultat(UniChaine mot, bool gras)
{
    return TexteResultatRechercheLettres(*this, monMotif, monNbTotal, mot, gras, false);
}

std::int32_t CtrlJokers::DonneGenreOuvrage()
{
    return 1;
}

std::int32_t CtrlJokers::DonneGenreAffichage()
{
    return 1;
}

TexoDefs::eTypeDictionnaire CtrlJokers::DonneTypeDictionnaire()
{
    return TexoDefs::kJokers;
}

bool CtrlJokers::CalculeResultats()
{
    if (!monCalculRequis || estMotifInvalide) return false;
    VideListe(mesResultats);
    InterfaceAnalex::ListeMotsResultat fiches;
    int nb = 0, total = 0;
    monInterfaceAnalex.RechercheMotif(monMotif, mesOptions, true, &fiches, &nb, &total);
    monNbResultats = nb;
    monNbTotal = total;
    for (Fiche* fiche : fiches) {
        // Each line is a separate copy, so the records handed out by the search are deleted here.
        mesResultats.push_back(new MotResultat(*fiche, true));
        delete fiche;
    }
    // Lowered before the window is told: if the redisplay asks for the results again, the call
    // returns at once instead of searching twice.
    monCalculRequis = false;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageDemandeReaffichage(this);
    return true;
}

void CtrlJokers::ChangeMot(const Fiche*, const UniChaine& texte)
{
    ChangeMotTexte(texte);
}

void CtrlJokers::ChangeMotTexte(const UniChaine& texte)
{
    // Comes before the count, so that options the window sets here already apply to it.
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageInitialiseOptions(this);
    int nb = 0, total = 0;
    estMotifInvalide = !monInterfaceAnalex.RechercheMotif(texte, mesOptions, false, nullptr, &nb, &total);
    monNbResultats = nb;
    monNbTotal = total;
    monMotif = texte;
    // By now the motif and both counts are those of the refused pattern; the lines and
    // monCalculRequis keep their earlier values.
    if (estMotifInvalide) return;
    VideListe(mesResultats);
    monCalculRequis = true;
}

void CtrlJokers::ChangeSelection(const Fiche* ligne, const UniChaine& texte)
{
    monTexteSelection = texte;
    MontreDansPanneau(ligne);
}

UniChaine CtrlJokers::DonneMotParDefaut()
{
    return monMotif;
}

const CtrlDictionnaires::ListeResultats* CtrlJokers::DonneListeResultats()
{
    return &mesResultats;
}

const std::vector<CtrlDictionnaires::ListeResultats*>* CtrlJokers::DonneListesResultats()
{
    return &mesListesResultats;
}

EtatAbstrait* CtrlJokers::CreeEtat()
{
    if (estMotifInvalide) return nullptr;
    auto* etat = new EtatJokers;
    RemplisEtat(*etat);
    etat->mesOptions[EtatJokers::kAccents] = (mesOptions & kAccents) != 0;
    etat->mesOptions[EtatJokers::kFormesFlechies] = (mesOptions & kSansFormesFlechies) == 0;
    etat->mesOptions[EtatJokers::kPonctuation] = (mesOptions & kPonctuation) != 0;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageProduitEtat(this, etat);
    return etat;
}

void CtrlJokers::RestaureEtat(const EtatAbstrait* etat)
{
    if (const auto* propre = dynamic_cast<const EtatJokers*>(etat); propre != nullptr)
        MetsOptions(propre->mesOptions[EtatJokers::kAccents], propre->mesOptions[EtatJokers::kFormesFlechies],
                    propre->mesOptions[EtatJokers::kPonctuation]);
    CtrlDictionnaires::RestaureEtat(etat);
}

void CtrlJokers::MetsOptions(bool accents, bool formesFlechies, bool ponctuation)
{
    // The inflected-forms box is stored inverted: its bit means "without". Accents and punctuation
    // ticked, inflected forms not: 0x20 | 0x1 | 0x2 | 0x4 = 0x27; inflected forms alone: 0x20. An
    // unchanged value requires no new computation.
    std::uint32_t options = accents ? kToujours | kAccents : kToujours;
    if (!formesFlechies) options |= kSansFormesFlechies;
    if (ponctuation) options |= kPonctuation;
    if (options == mesOptions) return;
    mesOptions = options;
    monCalculRequis = true;
}
