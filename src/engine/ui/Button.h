#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace engine {

/// A picture that is pressed. Without pictures it is an invisible touch area.
class Button : public PictureWidget {
public:
    explicit Button(const std::string& normal = {}, const std::string& pressed = {}, const std::string& disabled = {});

    /// Sets the normal picture, which also stands in for the other two where they are empty.
    bool loadTexture(const std::string& path) override;
    void loadTexturePressed(const std::string& path);
    void loadTextureDisabled(const std::string& path);
    void loadTextures(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    /// Tints the picture, and only the picture, while the button is disabled.
    void setDisabledColor(Color color);
    Color getDisabledColor() const { return disabledColor_; }

    /// The title, centred on the button. It is made when first asked for.
    Text* getTitleLabel();
    void setTitleText(const std::string& text) { getTitleLabel()->setString(text); }
    void setTitleColor(Color color) { getTitleLabel()->setTextColor(color); }

protected:
    void onStateChanged() override;
    void onResized() override;

private:
    std::string normal_;
    std::string pressed_;
    std::string disabled_;
    Color disabledColor_;
    Text* title_ = nullptr;
};

}  // namespace engine
