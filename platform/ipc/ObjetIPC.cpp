/*
 * Maps selectors to handlers under a mutex, and turns what a handler throws into a status and
 * message, RefusIPC excepted.
 */
#include "platform/ipc/ObjetIPC.h"

#include <exception>

namespace plat {

void ObjetIPC::Ajoute(const std::string& selecteur, Gestionnaire gestionnaire)
{
    std::lock_guard l(monVerrou);
    mesGestionnaires[selecteur] = std::make_shared<Gestionnaire>(std::move(gestionnaire));
}

bool ObjetIPC::RepondA(const std::string& selecteur) const
{
    std::lock_guard l(monVerrou);
    return mesGestionnaires.count(selecteur) != 0;
}

StatutIPC ObjetIPC::Appelle(const std::string& selecteur, std::vector<ValeurIPC>& arguments,
                            const ContexteAppelIPC& appelant, ValeurIPC& resultat, std::string& erreur) const
{
    std::shared_ptr<Gestionnaire> g;
    {
        std::lock_guard l(monVerrou);
        auto it = mesGestionnaires.find(selecteur);
        if (it == mesGestionnaires.end()) return StatutIPC::SelecteurInconnu;
        // The shared pointer keeps this handler alive if Ajoute replaces it meanwhile. It runs
        // after the lock is released, so it may itself use this object's methods.
        g = it->second;
    }
    try {
        resultat = (*g)(arguments, appelant);
        return StatutIPC::Reussi;
    } catch (const RefusIPC&) {
        // Must stay ahead of std::exception, from which RefusIPC derives.
        throw;
    } catch (const std::exception& e) {
        erreur = e.what();
    } catch (...) {
        erreur = "exception";
    }
    return StatutIPC::Echec;
}

}  // namespace plat
