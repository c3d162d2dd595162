#include "app/verifie/RapportVerifie.h"

#include <cstring>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "app/corrector/Affichage.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/TooltipTexte.h"
#include "app/corrector/sChoixAffiche.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "app/verifie/TexteSource.h"
#include "base/containers/Liste.h"
#include "base/styled/oSTstream.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/contexte/typMessageDetection.h"

namespace {

std::string EnUTF8(const UniChaine& texte)
{
    return texte.PreteCString(UniChaine::kCodageUTF8);
}

// A styled text (its markers: the byte 0x0B and a code) as plain UTF-8.
std::string TexteSansStyle(const UniChaine& texte)
{
    const char* macRoman = texte.PreteCString(UniChaine::kCodageMacRoman);
    oSTstream flux(0);
    flux.Ecris(macRoman);
    return TexteMoteurEnUTF8(flux.DonneOctets(), static_cast<std::size_t>(flux.DonneLongueurTexte()));
}

// The message numbers of the word's current choice, joined by ",".
std::string Numeros(const sChoixMot* choix)
{
    std::string s;
    if (choix == nullptr || choix->mesDetections == nullptr || choix->monChoixCourant < 0 ||
        choix->monChoixCourant >= choix->monNbChoix)
        return s;
    for (const Cellule* c = choix->mesDetections[choix->monChoixCourant].Debut; c != nullptr; c = c->suivant) {
        const auto* m = static_cast<const typMessageDetection*>(c->donnee);
        if (m == nullptr) continue;
        if (!s.empty()) s += ",";
        s += std::to_string(m->monNoMessage);
    }
    return s;
}

}  // namespace

void EcrisRapport(const std::vector<Souligne*>& soulignes, const TexteSource& source, std::ostream& sortie)
{
    TooltipTexte bulle;
    for (Souligne* souligne : soulignes) {
        if (souligne == nullptr || souligne->DonneSorte() == 0) continue;
        Affichage* affichage = souligne->DonneAffichage();
        if (affichage == nullptr || affichage->maPhrase == nullptr) continue;
        const std::int16_t jeton = souligne->DonneIndex();
        // The word's offsets in the engine's text, then in input characters.
        std::int32_t debut = 0;
        std::int32_t fin = 0;
        affichage->DonneDebutFinMot(jeton, debut, fin, false);
        const std::int32_t hoteDebut = affichage->DonnePositionHote(debut);
        const std::int32_t hoteFin = affichage->DonnePositionHote(fin);
        const std::int32_t phrase = affichage->maPhrase->monDebut;

        const sChoixMot* choix = affichage->mesChoixMots != nullptr && jeton >= 0 && jeton < affichage->monNbJetons
                                     ? affichage->mesChoixMots[jeton]
                                     : nullptr;
        std::int16_t nb = 0;
        sChoixAffiche* tableau = nullptr;
        affichage->DonneChoixMot(jeton, nb, tableau);
        std::unique_ptr<sChoixAffiche[]> alternatives(tableau);
        std::string classes;
        std::vector<std::string> corrections;
        for (int k = 0; k < nb; ++k) {
            if (choix != nullptr && k == choix->monChoixCourant) classes = TexteSansStyle(alternatives[k].mesClasses);
            if (alternatives[k].maSorte == 3) corrections.push_back(EnUTF8(alternatives[k].monLibelle));
        }
        std::ostringstream remplacement;
        for (std::size_t i = 0; i < corrections.size(); ++i) remplacement << (i > 0 ? " | " : "") << corrections[i];
        if (corrections.empty()) remplacement << '-';

        sortie << source.CaractereDeOctet(static_cast<std::size_t>(phrase)) << '\t'
               << source.CaractereDeOctet(static_cast<std::size_t>(hoteDebut)) << '-'
               << source.CaractereDeOctet(static_cast<std::size_t>(hoteFin)) << '\t' << souligne->DonneSorte() << '/'
               << souligne->DonneEtat() << '\t' << Numeros(choix) << '\t' << classes << '\t' << remplacement.str()
               << '\n';

        bulle.Vide();
        affichage->EcrisInfobulle(&bulle, jeton);
        const std::string explication = bulle.DonneTexteUTF8();
        std::size_t p = 0;
        while (p < explication.size()) {
            std::size_t q = explication.find('\n', p);
            if (q == std::string::npos) q = explication.size();
            if (q > p) sortie << "    " << std::string_view(explication).substr(p, q - p) << '\n';
            p = q + 1;
        }
    }
}
