#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace di_test {

struct Counted {
  static inline int constructed = 0;
  Counted() { ++constructed; }
  int value = 0;
};

struct Service {
  virtual ~Service() = default;
  virtual std::string Name() const = 0;
};

struct LocalService : Service {
  std::string Name() const override { return "local"; }
};

struct Unregistered {};

struct Dependency {
  int value = 7;
};

struct Dependent {
  std::shared_ptr<Dependency> dependency;
};

struct Late {};

}  // namespace di_test

namespace {

using eng::DiContainer;
using namespace di_test;

class DiContainerTest : public ::testing::Test {
 protected:
  void SetUp() override { Counted::constructed = 0; }
  DiContainer container;
};

TEST_F(DiContainerTest, BuildsARegisteredClassOnceOnFirstGet) {
  container.Register<Counted>();
  EXPECT_EQ(Counted::constructed, 0);
  const auto first = container.GetInstance<Counted>();
  const auto second = container.GetInstance<Counted>();
  EXPECT_EQ(Counted::constructed, 1);
  EXPECT_EQ(first, second);
}

TEST_F(DiContainerTest, BuildsTheImplementationForAnInterface) {
  container.Register<Service, LocalService>();
  EXPECT_EQ(container.GetInstance<Service>()->Name(), "local");
  EXPECT_FALSE(container.IsRegistered<LocalService>());
}

TEST_F(DiContainerTest, CallsAFactoryOnceAndSharesItsInstance) {
  int calls = 0;
  container.RegisterFactory<Counted>([&] {
    ++calls;
    auto made = std::make_shared<Counted>();
    made->value = 42;
    return made;
  });
  EXPECT_EQ(container.GetInstance<Counted>()->value, 42);
  EXPECT_EQ(container.GetInstance<Counted>(), container.GetInstance<Counted>());
  EXPECT_EQ(calls, 1);
}

TEST_F(DiContainerTest, HandsOutARegisteredInstanceAsItIs) {
  const auto instance = std::make_shared<Counted>();
  container.RegisterInstance(instance);
  EXPECT_EQ(container.GetInstance<Counted>(), instance);
}

TEST_F(DiContainerTest, IsRegisteredDoesNotDependOnAnInstance) {
  EXPECT_FALSE(container.IsRegistered<Counted>());
  container.Register<Counted>();
  EXPECT_TRUE(container.IsRegistered<Counted>());
  EXPECT_EQ(Counted::constructed, 0);
  container.GetInstance<Counted>();
  EXPECT_TRUE(container.IsRegistered<Counted>());
}

TEST_F(DiContainerTest, GettingAnUnregisteredTypeNamesItInTheError) {
  try {
    container.GetInstance<Unregistered>();
    FAIL() << "expected std::logic_error";
  } catch (const std::logic_error& error) {
    EXPECT_NE(std::string(error.what()).find("di_test::Unregistered"), std::string::npos) << error.what();
  }
}

TEST_F(DiContainerTest, UnregisterForgetsTheTypeButNotHandedOutInstances) {
  container.Register<Counted>();
  const auto held = container.GetInstance<Counted>();
  held->value = 5;
  container.Unregister<Counted>();
  EXPECT_FALSE(container.IsRegistered<Counted>());
  EXPECT_THROW(container.GetInstance<Counted>(), std::logic_error);
  EXPECT_EQ(held->value, 5);

  container.Register<Counted>();
  EXPECT_NE(container.GetInstance<Counted>(), held);
  container.Unregister<Unregistered>();  // unknown types are no error
}

TEST_F(DiContainerTest, ResetForgetsEverythingWhileOldHoldersKeepTheirInstances) {
  container.Register<Counted>();
  container.Register<Service, LocalService>();
  const auto held = container.GetInstance<Counted>();
  container.Reset();
  EXPECT_FALSE(container.IsRegistered<Counted>());
  EXPECT_FALSE(container.IsRegistered<Service>());
  held->value = 9;
  EXPECT_EQ(held->value, 9);

  container.Register<Counted>();
  const auto fresh = container.GetInstance<Counted>();
  EXPECT_NE(fresh, held);
  EXPECT_EQ(fresh->value, 0);
}

TEST_F(DiContainerTest, RegisteringAgainReplacesRegistrationAndInstance) {
  container.RegisterFactory<Counted>([] { return std::make_shared<Counted>(); });
  const auto first = container.GetInstance<Counted>();
  const auto replacement = std::make_shared<Counted>();
  container.RegisterInstance(replacement);
  EXPECT_EQ(container.GetInstance<Counted>(), replacement);
  EXPECT_NE(first, replacement);
}

TEST_F(DiContainerTest, AThrowingFactoryLeavesTheContainerUnchanged) {
  int calls = 0;
  container.RegisterFactory<Counted>([&]() -> std::shared_ptr<Counted> {
    if (++calls == 1) throw std::runtime_error("not ready yet");
    return std::make_shared<Counted>();
  });
  container.Register<Dependency>();
  const auto dependency = container.GetInstance<Dependency>();

  EXPECT_THROW(container.GetInstance<Counted>(), std::runtime_error);
  EXPECT_TRUE(container.IsRegistered<Counted>());
  EXPECT_EQ(container.GetInstance<Dependency>(), dependency);
  EXPECT_NE(container.GetInstance<Counted>(), nullptr);  // the next request tries again
  EXPECT_EQ(calls, 2);
}

TEST_F(DiContainerTest, AFactoryMayGetOtherTypes) {
  container.RegisterFactory<Dependent>([this] {
    auto made = std::make_shared<Dependent>();
    made->dependency = container.GetInstance<Dependency>();
    return made;
  });
  container.Register<Dependency>();
  const auto dependent = container.GetInstance<Dependent>();
  EXPECT_EQ(dependent->dependency, container.GetInstance<Dependency>());
  EXPECT_EQ(dependent->dependency->value, 7);
  EXPECT_EQ(container.GetInstance<Dependent>(), dependent);
}

// The factory changes the container while it runs; the instance still lands in the right place.
TEST_F(DiContainerTest, AFactoryMayRegisterOtherTypes) {
  container.RegisterFactory<Dependent>([this] {
    container.Register<Late>();
    container.Register<Dependency>();
    auto made = std::make_shared<Dependent>();
    made->dependency = container.GetInstance<Dependency>();
    return made;
  });
  const auto dependent = container.GetInstance<Dependent>();
  EXPECT_EQ(container.GetInstance<Dependent>(), dependent);
  EXPECT_TRUE(container.IsRegistered<Late>());
}

TEST_F(DiContainerTest, AFactoryThatResetsTheContainerDoesNotResurrectItsType) {
  container.RegisterFactory<Counted>([this] {
    container.Reset();
    return std::make_shared<Counted>();
  });
  EXPECT_NE(container.GetInstance<Counted>(), nullptr);
  EXPECT_FALSE(container.IsRegistered<Counted>());
}

TEST_F(DiContainerTest, ATypeThatNeedsItselfIsAnError) {
  container.RegisterFactory<Counted>([this] { return container.GetInstance<Counted>(); });
  EXPECT_THROW(container.GetInstance<Counted>(), std::logic_error);
  EXPECT_TRUE(container.IsRegistered<Counted>());
}

TEST_F(DiContainerTest, RefusesEmptyFactoriesNullInstancesAndNullResults) {
  EXPECT_THROW(container.RegisterFactory<Counted>(nullptr), std::invalid_argument);
  EXPECT_THROW(container.RegisterInstance(std::shared_ptr<Counted>()), std::invalid_argument);
  EXPECT_FALSE(container.IsRegistered<Counted>());

  container.RegisterFactory<Counted>([] { return std::shared_ptr<Counted>(); });
  EXPECT_THROW(container.GetInstance<Counted>(), std::logic_error);
}

}  // namespace
