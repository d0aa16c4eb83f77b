#pragma once

#include "framework/base/BaseView.h"
#include "framework/base/Owners.h"

namespace Scenes {

/// The part of a triad that talks to the API objects and the tables.
class Model : public Ref {
public:
    void initModel() {}

protected:
    template <class Function>
    auto whileAlive(Function function) const {
        return engine::whileAlive(this, std::move(function));
    }
};

/// The part of a triad that fills widgets, and reports what the player does through its callback members.
template <class ModelType, class Base = ViewBase>
class View : public Base {
public:
    ModelType* getModel() const { return model_; }
    void setModel(ModelType* model) { model_ = model; }

private:
    RefPtr<ModelType> model_;
};

/// The view of a full screen.
template <class ModelType>
using SceneView = View<ModelType, BaseView>;

/// The owner of a triad: it makes, holds and joins a model and a view. `Self` may have its own public
/// `createModule()`, which usually calls `initModule()` and then fills the view's callbacks.
template <class Self, class Base, class ModelType, class ViewType>
class Triad : public Base {
public:
    ModelType* getModel() const { return model_; }
    ViewType* getView() const { return view_; }

    void createModule() { initModule(); }

protected:
    static Self* createTriad() {
        Self* self = create<Self>();
        Triad& triad = *self;
        triad.model_ = makeRef<ModelType>();
        triad.view_ = makeRef<ViewType>();
        triad.view_->setOwner(self);
        triad.view_->setModel(triad.model_);
        self->createModule();
        return self;
    }

    void initModule() {
        model_->initModel();
        view_->initView();
    }

    template <class Function>
    auto whileAlive(Function function) const {
        return engine::whileAlive(this, std::move(function));
    }

private:
    RefPtr<ModelType> model_;
    RefPtr<ViewType> view_;
};

template <class Self, class ModelType, class ViewType, class Base = BaseScene>
class SceneTriad : public Triad<Self, Base, ModelType, ViewType> {
public:
    static Self* createScene() { return SceneTriad::createTriad(); }
};

template <class Self, class ModelType, class ViewType, class Base = BaseLayer>
class LayerTriad : public Triad<Self, Base, ModelType, ViewType> {
public:
    static Self* createLayer() { return LayerTriad::createTriad(); }
};

template <class Self, class ModelType, class ViewType, class Base = BaseNode>
class NodeTriad : public Triad<Self, Base, ModelType, ViewType> {
public:
    static Self* createNode() { return NodeTriad::createTriad(); }
};

}  // namespace Scenes
