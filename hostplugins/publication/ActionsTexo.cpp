#include "hostplugins/publication/ActionsTexo.h"

#include "base/constants/NomsModules.h"
#include "hostplugins/connexion/ConnexionHote.h"

namespace ActionsTexo {

namespace {

namespace api = CstApiElvorin;

// By offset from kPremiereActionOutil. The order is the host's menus', not
// the connection routines' table: "Locutions" comes after "Antonymes",
// "Redaction" before "Typographie".
constexpr const char* kOutils[] = {
    api::kModuleCorrecteur,
    api::kDictionnaireDernierChoisi,
    api::kDictionnaireDefinitions,
    api::kDictionnaireSynonymes,
    api::kDictionnaireAntonymes,
    api::kDictionnaireLocutions,
    api::kDictionnaireCooccurrences,
    api::kDictionnaireFamille,
    api::kDictionnaireAnalogies,
    api::kDictionnaireCitations,
    api::kDictionnaireAnagrammes,
    api::kDictionnaireConjugaison,
    api::kGuideDernierChoisi,
    api::kGuideOrthographe,
    api::kGuideLexique,
    api::kGuideGrammaire,
    api::kGuideSyntaxe,
    api::kGuidePonctuation,
    api::kGuideStyle,
    api::kGuideRedaction,
    api::kGuideTypographie,
    api::kGuidePointsDeLangue,
    api::kGuideRectifications,
    api::kDictionnaireHistorique,
    api::kDictionnaireIllustrations,
    api::kGuideHistorique,
    api::kGuideFavoris,
};
static_assert(sizeof(kOutils) / sizeof(kOutils[0]) == kDerniereActionOutil - kPremiereActionOutil + 1);

const char* Outil(mise_en_page::ActionID action, mise_en_page::ActionID premiere)
{
    if (action < premiere || action > premiere + (kDerniereActionOutil - kPremiereActionOutil)) return nullptr;
    return kOutils[action - premiere];
}

}  // namespace

const char* OutilActionPrincipale(mise_en_page::ActionID action)
{
    return Outil(action, kPremiereActionOutil);
}

const char* OutilActionContextuelle(mise_en_page::ActionID action)
{
    return Outil(action, kPremiereActionContextuelle);
}

void OuvreOutil(const char* outil)
{
    if (outil == nullptr) return;
    ConnexionHote::LanceOutil(ConnexionHote::eHoteOutils, "", kVersionRequete, outil, nullptr);
}

}  // namespace ActionsTexo
