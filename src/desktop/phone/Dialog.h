#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

namespace desktop {

/// A dialog of the phone's own, above everything that the game shows. It uses no pictures, so it needs no download.
class Dialog : public engine::Layer {
public:
    /// Opens on the running scene. The back key, the end of that scene and the lack of one all count as cancelling.
    static Dialog* open(const std::string& name, const std::string& title, const std::string& text,
                        engine::Callback<> cancelled);

    /// The button "btnCancel", and one to its right. Each closes the dialog.
    void addButtons(const std::string& cancelCaption);
    void addButtons(const std::string& cancelCaption, const std::string& name, const std::string& caption,
                    engine::Callback<> chosen);
    /// Fills a bar within that time, then closes the dialog.
    void addCountdown(float seconds, engine::Callback<> elapsed);

    void onExit() override;

private:
    void addButton(const std::string& name, const std::string& caption, float x, engine::Color color,
                   engine::Callback<> tapped);
    void cancel() { close(cancelled_); }
    void close(engine::Callback<> outcome);

    engine::Callback<> cancelled_;
    bool closed_ = false;
};

}  // namespace desktop
