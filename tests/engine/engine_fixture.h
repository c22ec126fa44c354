/*
 * Gives engine tests a world they step by hand, plus a behaviour that writes its lifecycle calls
 * to a list the test can compare.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/world.h"

// A bare world with a log and silent audio, for engine tests.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest()
      : world(engine::WorldServices{&log, nullptr, nullptr, nullptr, nullptr, nullptr, &audio}) {}
  void Frame(float dt = 1.0f / 60) { world.Step(dt); }
  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  // The log and the audio come before the world, which is given pointers to them and so must be
  // destroyed first.
  engine::Log log;
  engine::SilentAudioOutput audio;
  engine::World world;
};

// Records every lifecycle call, in order, into a shared journal.
class Probe : public engine::Cloneable<Probe, engine::Behaviour> {
 public:
  // The journal is borrowed and must outlive the probe, since OnDestroy still writes to it.
  // Entries read like "a:awake"; updates are counted instead, which keeps frames out of the
  // journal.
  Probe(std::vector<std::string>* journal, std::string id, int order = 0)
      : journal_(journal), id_(std::move(id)), order_(order) {}
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { ++updates; }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  int ExecutionOrder() const override { return order_; }
  int updates = 0;

 private:
  void Note(const char* what) { journal_->push_back(id_ + ":" + what); }
  std::vector<std::string>* journal_;
  std::string id_;
  int order_;
};
