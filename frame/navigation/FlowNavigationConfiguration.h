/*
 * Carries a navigation request as plain data, together with a chained builder that fills it in.
 * The setters return the builder itself, and Build copies the collected values into a
 * configuration, so one builder can serve several requests. Without further calls a request means
 * a page that keeps the history and has no URI.
 */
#pragma once
#include <string>
#include <utility>

#include "frame/navigation/UiLayer.h"
#include "frame/navigation/UriParameters.h"

namespace BaseFrame {

// One navigation request: what to open, on which layer, whether it replaces the history.
struct FlowNavigationConfiguration {
  std::string Name;
  UiLayer Layer = UiLayer::Page;
  bool IsSingle = false;
  std::string Uri;  // empty: none
  // The field hides the type of the same name inside this struct, which is why the type is written
  // with its namespace here and in Builder.
  BaseFrame::UriParameters UriParameters;

  class Builder {
   public:
    Builder& SetName(std::string name) {
      _name = std::move(name);
      return *this;
    }
    Builder& SetLayer(UiLayer layer) {
      _layer = layer;
      return *this;
    }
    Builder& SetSingleMode() {
      _isSingle = true;
      return *this;
    }
    Builder& SetUri(std::string uri) {
      _uri = std::move(uri);
      return *this;
    }
    Builder& SetUriParameters(BaseFrame::UriParameters parameters) {
      _uriParameters = std::move(parameters);
      return *this;
    }

    const std::string& GetName() const { return _name; }
    UiLayer GetUiLayer() const { return _layer; }
    bool IsSingle() const { return _isSingle; }
    const std::string& GetUri() const { return _uri; }
    const BaseFrame::UriParameters& GetUriParameters() const { return _uriParameters; }

    // The values are matched by position, so their order must follow the order of the fields
    // above.
    FlowNavigationConfiguration Build() const { return {_name, _layer, _isSingle, _uri, _uriParameters}; }

   private:
    std::string _name;
    UiLayer _layer = UiLayer::Page;
    bool _isSingle = false;
    std::string _uri;
    BaseFrame::UriParameters _uriParameters;
  };
};

}  // namespace BaseFrame
