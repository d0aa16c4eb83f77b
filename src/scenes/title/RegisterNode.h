#pragma once

#include "framework/base/Triad.h"
#include "framework/widgets/EditField.h"

namespace Scenes {

struct RegisterModel : Model {
    void initModel() { setName({}); }
    /// Drops the spaces and what is too long. For no name at all, it picks one.
    void setName(const std::string& typed);
    const std::string& getName() const { return name_; }
    /// "199005"
    std::string getBirthday() const;

    int year = 0;
    int month = 0;

private:
    std::string name_;
};

class RegisterView : public View<RegisterModel> {
public:
    void initView() override;
    void showName();
    void showBirthday();

    Callback<> registerCallback, yearCallback, monthCallback;

private:
    void initBtn();
    void showTextArea() { nameField_.open(getModel()->getName()); }

    EditField nameField_;
};

/// The content of the popup that asks a new player's name and month of birth. Its host supplies the two pickers.
class RegisterNode : public NodeTriad<RegisterNode, RegisterModel, RegisterView> {
public:
    void createModule();

    /// Tidied as a typed name is.
    void setName(const std::string& name);
    int getYear() const { return getModel()->year; }
    void setYear(int year);
    int getMonth() const { return getModel()->month; }
    void setMonth(int month);

    Callback<void(const std::string& name, const std::string& birthday)> registerCallback;
    /// Each gets the present value.
    Callback<void(int)> yearCallback, monthCallback;
};

}  // namespace Scenes
