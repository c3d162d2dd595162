#pragma once
// Interface files by name: each name is bound to the function of ours that
// builds its window (the content is the program's own). A function may take
// the owner the loader gives (the object its outlets and actions go to).

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace plat::ui {

class Fenetre;

class RegistreInterfaces {
public:
    using Constructeur = std::function<std::unique_ptr<Fenetre>()>;
    using ConstructeurAvecProprietaire = std::function<std::unique_ptr<Fenetre>(const std::any& proprietaire)>;
    static void Enregistre(const std::string& nom, Constructeur c);
    static void Enregistre(const std::string& nom, ConstructeurAvecProprietaire c);
    // The window built by the name's function; null for an unknown name.
    static std::unique_ptr<Fenetre> Charge(const std::string& nom);
    // The same with an owner (a function without owner ignores it).
    static std::unique_ptr<Fenetre> Charge(const std::string& nom, const std::any& proprietaire);
    static bool Existe(const std::string& nom);
};

}  // namespace plat::ui
