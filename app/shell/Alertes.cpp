#include "app/shell/Alertes.h"

#include <mutex>
#include <string>

#include "base/io/ErreurGlobale.h"
#include "platform/sys/Journal.h"

namespace {

std::mutex gMutexRepondeur;
RepondeurAlerte gRepondeur;

std::mutex gMutexVersion;
UniChaine gVersionCourte;

const char* NomNiveau(DDialogue::typNiveauDlg niveau) {
  switch (niveau) {
    case DDialogue::kNiveauCritique: return "critique";
    case DDialogue::kNiveauInformation: return "information";
    default: return "avertissement";
  }
}

// The default answerer: the alert on standard error, then its default button.
DDialogue::typBoutonDlg RepondeurParDefaut(const DemandeAlerte& demande) {
  std::string ligne = std::string("[") + NomNiveau(demande.niveau) + "] " +
                      demande.message.PreteCString(UniChaine::kCodageUTF8);
  if (!demande.explication.EstVide()) {
    ligne += " — ";
    ligne += demande.explication.PreteCString(UniChaine::kCodageUTF8);
  }
  plat::Journal("alerte", ligne);
  return DDialogue::BoutonRetour(demande.sorte);
}

DDialogue::typBoutonDlg Montre(const DemandeAlerte& demande) {
  RepondeurAlerte repondeur;
  {
    std::lock_guard<std::mutex> verrou(gMutexRepondeur);
    repondeur = gRepondeur;
  }
  return repondeur ? repondeur(demande) : RepondeurParDefaut(demande);
}

}  // namespace

RepondeurAlerte MetsRepondeurAlerte(RepondeurAlerte repondeur) {
  std::lock_guard<std::mutex> verrou(gMutexRepondeur);
  RepondeurAlerte ancien = std::move(gRepondeur);
  gRepondeur = std::move(repondeur);
  return ancien;
}

void MessageErreurGlobale(int noErr, int code) {
  gNoErr = 0;
  gNoSousErr = 0;
  DemandeAlerte demande{DDialogue::kNiveauCritique, DDialogue::kSorteOK, DDialogue::MessageStocke(noErr),
                        UniChaine(UniChaine::kCodageUTF8, "Code: %1ld", static_cast<long>(code))};
  Montre(demande);
}

DDialogue::typBoutonDlg MessageAlerte(DDialogue::typNiveauDlg niveau, int noMessage, int noExplication) {
  DemandeAlerte demande{niveau, DDialogue::kSorteOK, DDialogue::MessageStocke(noMessage),
                        noExplication < 0 ? UniChaine() : DDialogue::MessageStocke(noExplication)};
  return Montre(demande);
}

DDialogue::typBoutonDlg MessageAlerte(DDialogue::typNiveauDlg niveau, int noMessage, int noExplication,
                                      const UniChaine& bouton1, const UniChaine& bouton2,
                                      const UniChaine& bouton3) {
  DemandeAlerte demande{niveau, DDialogue::kSorteBoutonsAppelant, DDialogue::MessageStocke(noMessage),
                        noExplication < 0 ? UniChaine() : DDialogue::MessageStocke(noExplication),
                        {bouton1, bouton2, bouton3}};
  return Montre(demande);
}

DDialogue::typBoutonDlg MessageAlerteChaines(DDialogue::typNiveauDlg niveau, const UniChaine& message,
                                             const UniChaine& explication, DDialogue::typSorteDlg sorte) {
  DemandeAlerte demande{niveau, sorte, message, explication};
  return Montre(demande);
}

void MetsVersionCourteApplication(const UniChaine& version) {
  std::lock_guard<std::mutex> verrou(gMutexVersion);
  gVersionCourte.Mets(version);
}

UniChaine DonneSousVersionApplication() {
  std::u16string texte;
  {
    std::lock_guard<std::mutex> verrou(gMutexVersion);
    texte = std::u16string(gVersionCourte.Vue());
  }
  size_t point = texte.find(u'.');
  if (point == std::u16string::npos) return UniChaine(texte.data(), static_cast<int>(texte.size()));
  std::u16string reduite = u"v" + texte.substr(point + 1);
  return UniChaine(reduite.data(), static_cast<int>(reduite.size()));
}
