// The words of a displayed sentence: where a word begins and ends, its
// texts, offsets and tokens, its underlines and its choices. Every query
// gives its neutral answer on a sentence that is not displayable.

#include <algorithm>
#include <cstring>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorr.h"
#include "app/corrector/Souligne.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/contexte/typMessageDetection.h"

namespace {

bool EstBlancFinal(char c)
{
    return c == ' ' || c == static_cast<char>(0x05) || c == static_cast<char>(0xCA);
}

// A text being built into a buffer of a given size: every piece is cut so
// that the text and its NUL fit.
struct Redacteur {
    char* tampon;
    std::int32_t capacite;
    std::int32_t longueur = 0;

    void Ajoute(const char* texte, std::int32_t n)
    {
        const std::int32_t place = std::max<std::int32_t>(capacite - 1 - longueur, 0);
        n = std::min(n, place);
        if (n > 0) std::memcpy(tampon + longueur, texte, static_cast<std::size_t>(n));
        longueur += n;
    }
    void Blancs(std::int32_t n, int sorte)
    {
        const std::int32_t place = std::max<std::int32_t>(capacite - 1 - longueur, 0);
        n = std::min(n, place);
        if (n > 0) std::memset(tampon + longueur, Affichage::BlancDeSorte(sorte), static_cast<std::size_t>(n));
        longueur += std::max(n, 0);
    }
    char* Termine()
    {
        tampon[longueur] = '\0';
        return tampon;
    }
};

}  // namespace

Affiche* Affichage::DonneAffiche(std::int16_t analyse, std::int16_t jeton) const
{
    if (mesAnalysesAffichees == nullptr || analyse < 0 || analyse >= monNbAnalyses || jeton < 0 || jeton >= monNbJetons)
        return nullptr;
    return mesAnalysesAffichees[analyse].mesAffiches[jeton];
}

void Affichage::DonnePlageMot(std::int16_t jeton, std::int16_t& premier, std::int16_t& dernier,
                              std::int16_t analyse) const
{
    premier = dernier = jeton;
    if (!EstAffichable() || jeton < 0 || jeton >= monNbJetons) return;
    if (analyse < 0) analyse = monAnalyseCourante;
    const Affiche* a = DonneAffiche(analyse, jeton);
    if (a == nullptr) return;
    while (premier > 0 && DonneAffiche(analyse, static_cast<std::int16_t>(premier - 1)) == a) --premier;
    while (dernier + 1 < monNbJetons && DonneAffiche(analyse, static_cast<std::int16_t>(dernier + 1)) == a) ++dernier;
}

std::int16_t Affichage::DonneAnalyseDuMot(std::int16_t jeton, bool* corrige) const
{
    if (corrige != nullptr) *corrige = false;
    if (mesChoixMots != nullptr && jeton >= 0 && jeton < monNbJetons) {
        std::int16_t premier = jeton;
        std::int16_t dernier = jeton;
        DonnePlageMot(jeton, premier, dernier);
        const sChoixMot* choix = mesChoixMots[premier];
        if (choix != nullptr && choix->monChoixApplique != -1 && choix->monAnalyseAppliquee >= 0 &&
            choix->monAnalyseAppliquee < monNbAnalyses) {
            if (corrige != nullptr) *corrige = true;
            return choix->monAnalyseAppliquee;
        }
    }
    return monAnalyseCourante;
}

bool Affichage::DebuteMot(std::int16_t jeton, std::int16_t analyse) const
{
    if (jeton == 0) return true;
    if (!EstAffichable() || jeton < 0 || jeton >= monNbJetons) return false;
    if (analyse < 0) analyse = monAnalyseCourante;
    return DonneAffiche(analyse, jeton) != DonneAffiche(analyse, static_cast<std::int16_t>(jeton - 1));
}

std::int32_t Affichage::DonneLongueurMot(std::int16_t jeton, std::int32_t* sansBlancs) const
{
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    if (sansBlancs != nullptr) *sansBlancs = 0;
    if (!EstAffichable() || mesDebutsJetons == nullptr) return 0;
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    DonnePlageMot(jeton, premier, dernier);
    debut = mesDebutsJetons[premier];
    fin = mesDebutsJetons[dernier + 1];
    std::int32_t finSans = fin;
    while (finSans > debut && EstBlancFinal(monTexte[finSans - 1])) --finSans;
    if (sansBlancs != nullptr) *sansBlancs = finSans - debut;
    return fin - debut;
}

void Affichage::DonneDebutFinMot(std::int16_t jeton, std::int32_t& debut, std::int32_t& fin, bool relatif) const
{
    debut = fin = 0;
    if (!EstAffichable() || mesDebutsJetons == nullptr || jeton < 0 || jeton >= monNbJetons) return;
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    DonnePlageMot(jeton, premier, dernier);
    debut = mesDebutsJetons[premier];
    fin = mesDebutsJetons[dernier + 1];
    while (fin > debut && EstBlancFinal(monTexte[fin - 1])) --fin;
    if (!relatif) {
        debut += maPosition;
        fin += maPosition;
    }
}

std::int16_t Affichage::DonneJetonAPosition(std::int32_t position) const
{
    if (mesDebutsJetons == nullptr || monNbJetons <= 0) return 0;
    // Without a corrector window no direct edit is pending.
    const std::int32_t relative = position - maPosition;
    std::int16_t jeton = 0;
    for (std::int16_t i = 0; i < monNbJetons; ++i)
        if (mesDebutsJetons[i] <= relative) jeton = i;
    return jeton;
}

std::int32_t Affichage::DonnePositionHote(std::int32_t position) const
{
    if (maPhrase == nullptr || maPhrase->mesJetons == nullptr || mesDebutsJetons == nullptr || monNbJetons <= 0)
        return position;
    const std::int16_t jeton = DonneJetonAPosition(position);
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    DonnePlageMot(jeton, premier, dernier, DonneAnalyseDuMot(jeton, nullptr));
    return maPhrase->monDebut + maPhrase->mesJetons[premier].debut + (position - maPosition - mesDebutsJetons[premier]);
}

char* Affichage::DonneTexteJetons(std::int16_t premier, std::int16_t dernier, std::int32_t* longueur, char* tampon,
                                  std::int32_t taille, Tas* tas) const
{
    if (longueur != nullptr) *longueur = 0;
    if (maPhrase == nullptr || maPhrase->mesJetons == nullptr || premier < 0 || dernier >= monNbJetons ||
        premier > dernier)
        return nullptr;
    const JetonPhrase* jetons = maPhrase->mesJetons;
    std::int32_t total = 0;
    for (std::int16_t t = premier; t <= dernier; ++t)
        total += jetons[t].longueurCopie + (t < dernier ? jetons[t].espacesApres : 0);
    Redacteur r{tampon, taille < 0 ? std::min(total + 1, 32767) : taille};
    if (r.capacite <= 0) return nullptr;
    if (r.tampon == nullptr)
        r.tampon = tas != nullptr ? static_cast<char*>(tas->Alloue(static_cast<std::uint64_t>(r.capacite)))
                                  : new char[static_cast<std::size_t>(r.capacite)];
    for (std::int16_t t = premier; t <= dernier; ++t) {
        r.Ajoute(maPhrase->monTexteJetons + jetons[t].debutCopie, jetons[t].longueurCopie);
        if (t < dernier) r.Blancs(jetons[t].espacesApres, jetons[t].DonneSorteEspace());
    }
    if (longueur != nullptr) *longueur = r.longueur;
    return r.Termine();
}

char* Affichage::DonneTexteOriginal(std::int16_t analyse, std::int16_t jeton, std::int32_t* longueur,
                                    std::int32_t* sansBlancs, char* tampon, std::int32_t taille, Tas* tas) const
{
    if (longueur != nullptr) *longueur = 0;
    if (sansBlancs != nullptr) *sansBlancs = 0;
    if (maPhrase == nullptr || maPhrase->mesJetons == nullptr || jeton < 0 || jeton >= monNbJetons) return nullptr;
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    DonnePlageMot(jeton, premier, dernier, analyse);
    const JetonPhrase* jetons = maPhrase->mesJetons;
    std::int32_t total = 0;
    for (std::int16_t t = premier; t <= dernier; ++t) total += jetons[t].longueurCopie + jetons[t].espacesApres;
    Redacteur r{tampon, taille < 0 ? std::min(total + 1, 32767) : taille};
    if (r.capacite <= 0) return nullptr;
    if (r.tampon == nullptr)
        r.tampon = tas != nullptr ? static_cast<char*>(tas->Alloue(static_cast<std::uint64_t>(r.capacite)))
                                  : new char[static_cast<std::size_t>(r.capacite)];
    std::int32_t avantBlancs = 0;
    for (std::int16_t t = premier; t <= dernier; ++t) {
        r.Ajoute(maPhrase->monTexteJetons + jetons[t].debutCopie, jetons[t].longueurCopie);
        avantBlancs = r.longueur;
        r.Blancs(jetons[t].espacesApres, jetons[t].DonneSorteEspace());
    }
    if (longueur != nullptr) *longueur = r.longueur;
    if (sansBlancs != nullptr) *sansBlancs = avantBlancs;
    return r.Termine();
}

char* Affichage::DonneTexteCorrige(std::int16_t analyse, std::int16_t jeton, std::int32_t* longueur,
                                   std::int32_t* longueurCorrection, char* tampon, std::int32_t taille, Tas* tas) const
{
    if (longueur != nullptr) *longueur = 0;
    if (longueurCorrection != nullptr) *longueurCorrection = 0;
    if (!EstAffichable()) return nullptr;
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    DonnePlageMot(jeton, premier, dernier, analyse);
    const Affiche* a = DonneAffiche(analyse < 0 ? monAnalyseCourante : analyse, premier);
    const sCorrectionMot* c = a != nullptr ? a->DonneCorrection() : nullptr;
    if (c == nullptr) return DonneTexteOriginal(analyse, jeton, longueur, longueurCorrection, tampon, taille, tas);
    Redacteur r{tampon, taille < 0 ? std::min<std::int32_t>(c->maLongueur + c->mesBlancs + 1, 32767) : taille};
    if (r.capacite <= 0) return nullptr;
    if (r.tampon == nullptr)
        r.tampon = tas != nullptr ? static_cast<char*>(tas->Alloue(static_cast<std::uint64_t>(r.capacite)))
                                  : new char[static_cast<std::size_t>(r.capacite)];
    r.Ajoute(c->monTexte, c->maLongueur);
    if (longueurCorrection != nullptr) *longueurCorrection = r.longueur;
    r.Blancs(c->mesBlancs, c->monEspacement);
    if (longueur != nullptr) *longueur = r.longueur;
    return r.Termine();
}

std::int32_t Affichage::DonneDebutSouligne(const Souligne* souligne) const
{
    if (souligne == nullptr || mesDebutsJetons == nullptr) return maPosition;
    const std::int16_t t = souligne->DonneIndex();
    if (t < 0 || t > monNbJetons) return maPosition;
    std::int32_t debut = mesDebutsJetons[t];
    if (souligne->DonneSorte() == 1 && debut > 0 && EstBlancFinal(monTexte[debut - 1])) --debut;
    return maPosition + debut;
}

Souligne* Affichage::DonneMarquePhrase(bool navigable) const
{
    if (mesSoulignesPhrase == nullptr || mesSoulignesPhrase->Debut == nullptr) return nullptr;
    if (navigable) {
        if (monCtrl != nullptr && monCtrl->mesReglagesRapides[monCtrl->monJeuReglages & 1].afficherHiatus == 0)
            return nullptr;
        for (const Cellule* c = mesSoulignesPhrase->Debut; c != nullptr; c = c->suivant) {
            const auto* s = static_cast<Souligne*>(c->donnee);
            if (s == nullptr || mesDebutsJetons == nullptr) continue;
            const std::int16_t t = s->DonneIndex();
            if (t < 0 || t >= monNbJetons) continue;
            const std::int32_t d = mesDebutsJetons[t];
            if (ClasseCar(monTexte[d]) < 7 && d >= 2 && ClasseCar(monTexte[d - 2]) < 7)
                return static_cast<Souligne*>(c->donnee);
        }
    }
    return static_cast<Souligne*>(mesSoulignesPhrase->Debut->donnee);
}

Souligne* Affichage::DonneSouligne(std::int16_t jeton, bool motSeul, bool marqueSeule) const
{
    if (!EstAffichable() || jeton < 0 || jeton >= monNbJetons) return nullptr;
    if (!motSeul || marqueSeule) {
        if (mesSoulignesPhrase != nullptr)
            for (const Cellule* c = mesSoulignesPhrase->Debut; c != nullptr; c = c->suivant) {
                auto* s = static_cast<Souligne*>(c->donnee);
                if (s != nullptr && s->DonneIndex() == jeton && s->DonneSorte() != 0) return s;
            }
    }
    if (!(motSeul && marqueSeule) && mesChoixMots != nullptr && mesChoixMots[jeton] != nullptr) {
        Souligne* s = mesChoixMots[jeton]->monSouligne;
        if (s != nullptr && s->DonneSorte() != 0) return s;
    }
    return nullptr;
}

void Affichage::CollecteSoulignes(std::vector<Souligne*>& soulignes) const
{
    if (!EstAffichable()) return;
    for (std::int16_t t = 0; t < monNbJetons; ++t) {
        if (mesSoulignesPhrase != nullptr)
            for (const Cellule* c = mesSoulignesPhrase->Debut; c != nullptr; c = c->suivant) {
                auto* s = static_cast<Souligne*>(c->donnee);
                if (s != nullptr && s->DonneIndex() == t) soulignes.push_back(s);
            }
        if (mesChoixMots != nullptr && mesChoixMots[t] != nullptr && mesChoixMots[t]->monSouligne != nullptr)
            soulignes.push_back(mesChoixMots[t]->monSouligne);
    }
}

std::int16_t Affichage::DonneNbChoix(std::int16_t jeton) const
{
    if (!EstAffichable() || mesChoixMots == nullptr || jeton < 0 || jeton >= monNbJetons ||
        mesChoixMots[jeton] == nullptr)
        return 0;
    return mesChoixMots[jeton]->monNbChoix;
}

std::int16_t Affichage::DonneAnalyseDuChoix(const sChoixMot* choix, std::int16_t rang, std::int16_t jeton) const
{
    if (choix == nullptr || choix->monNbChoix < 2 || mesChoixCourants == nullptr || jeton < 0 || jeton >= monNbJetons ||
        mesChoixCourants[jeton] == nullptr)
        return monAnalyseCourante;
    const Liste* ensemble = static_cast<const Liste*>(mesChoixCourants[jeton]->DonneNieme(rang));
    if (ensemble == nullptr || EstSansValeur(ensemble) || ensemble->Debut == nullptr) return monAnalyseCourante;
    return static_cast<std::int16_t>(reinterpret_cast<std::intptr_t>(ensemble->Debut->donnee));
}

void Affichage::DonneAnalysesVisibles(std::int16_t& visible, std::int16_t& nombre) const
{
    const bool ambig =
        monCtrl == nullptr || monCtrl->mesReglagesRapides[monCtrl->monJeuReglages & 1].afficherAmbiguites != 0;
    if (ambig || mesAnalysesAffichees == nullptr) {
        visible = monAnalyseCourante;
        nombre = monNbAnalyses;
        return;
    }
    visible = 0;
    nombre = 0;
    for (std::int16_t i = 0; i < monNbAnalyses; ++i) {
        if (mesAnalysesAffichees[i].estRetenue == 0) continue;
        if (i == monAnalyseCourante) visible = nombre;
        ++nombre;
    }
}

bool Affichage::EstDetection317(std::int16_t jeton) const
{
    if (!EstAffichable()) return false;
    const Affiche* a = DonneAffiche(monAnalyseCourante, jeton);
    const Liste* l = a != nullptr ? a->DonneMessages() : nullptr;
    if (l == nullptr || l->Debut == nullptr || l->Debut->donnee == nullptr) return false;
    const auto* m = static_cast<const typMessageDetection*>(l->Debut->donnee);
    return (m->mesDrapeaux & 0x01) != 0 && m->monNoMessage == 317;
}
