#pragma once
// Interface files by name: each name is bound to the function of ours that
// builds its window (the content is the program's own).

#include <functional>
#include <memory>
#include <string>

namespace plat::ui {

class Fenetre;

class RegistreInterfaces {
public:
    using Constructeur = std::function<std::unique_ptr<Fenetre>()>;
    static void Enregistre(const std::string& nom, Constructeur c);
    // The window built by the name's function; null for an unknown name.
    static std::unique_ptr<Fenetre> Charge(const std::string& nom);
    static bool Existe(const std::string& nom);
};

}  // namespace plat::ui
