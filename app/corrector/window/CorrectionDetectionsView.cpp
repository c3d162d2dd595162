#include "app/corrector/window/CorrectionDetectionsView.h"

#include <algorithm>

#include "app/corrector/Souligne.h"

bool CorrectionDetectionsView::EstVisible(const Souligne& s)
{
    return s.DonneSorte() != 0 && s.EstListe() && !s.EstEfface() && (s.DonneEtat() == 0 || s.DonneEtat() == 2);
}

void CorrectionDetectionsView::ajouteDetectionsDansListe(const std::vector<Souligne*>& soulignes, bool aLaFin,
                                                         Souligne* precedente)
{
    Note("ajouteDetectionsDansListe");
    auto ou = mesRangees.end();
    if (!aLaFin) {
        ou = mesRangees.begin();
        if (precedente != nullptr)
            if (auto it = std::find(mesRangees.begin(), mesRangees.end(), precedente); it != mesRangees.end())
                ou = it + 1;
    }
    for (Souligne* s : soulignes)
        if (s != nullptr) s->OublieModification();
    mesRangees.insert(ou, soulignes.begin(), soulignes.end());
    mesDetectionsModifiees = true;
}

void CorrectionDetectionsView::oteDetectionsDansListe(const std::vector<Souligne*>* soulignes)
{
    Note("oteDetectionsDansListe");
    if (soulignes == nullptr) {
        mesRangees.clear();
        maSelection = nullptr;
    } else {
        for (Souligne* s : *soulignes) {
            std::erase(mesRangees, s);
            if (maSelection == s) maSelection = nullptr;
        }
    }
    mesDetectionsModifiees = true;
}

void CorrectionDetectionsView::actualiseListeDetections()
{
    Note("actualiseListeDetections");
    for (Souligne* s : mesRangees)
        if (s != nullptr && s->EstModifie()) s->OublieModification();
}

void CorrectionDetectionsView::selectionneDetectionDansListe(Souligne* souligne)
{
    Note("selectionneDetectionDansListe");
    maSelection = souligne;
}

std::vector<Souligne*> CorrectionDetectionsView::RangeesVisibles() const
{
    std::vector<Souligne*> v;
    for (Souligne* s : mesRangees)
        if (s != nullptr && EstVisible(*s)) v.push_back(s);
    return v;
}

std::string CorrectionDetectionsView::ValeurArbre() const
{
    return std::to_string(RangeesVisibles().size());
}
