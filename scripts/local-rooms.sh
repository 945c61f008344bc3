#!/usr/bin/env bash
# Starts a local NATS broker and the matchmaker on 127.0.0.1 for games on this machine, with a
# configuration and per-player logins generated for this run (nothing is built in). Stops both
# on Ctrl-C or SIGTERM.
#
#   scripts/local-rooms.sh [--dir DIR] [--port PORT] [--players N] [--matchmakers M] [--matchmaker PROGRAM]
#
# DIR (made private, default a new folder under /tmp) receives nats.conf, matchmaker.json,
# players/p1.json ... players/pN.json, the logs, and "ready" once everything accepts work.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=""
port=""
players=4
matchmakers=1
matchmaker="$root/build/matchmaker/tarnwick-matchmaker"

while [ $# -gt 0 ]; do
  case "$1" in
    --dir) dir=$2; shift 2 ;;
    --port) port=$2; shift 2 ;;
    --players) players=$2; shift 2 ;;
    --matchmakers) matchmakers=$2; shift 2 ;;
    --matchmaker) matchmaker=$2; shift 2 ;;
    *) echo "local-rooms: unknown option '$1'" >&2; exit 2 ;;
  esac
done
[[ "$players" =~ ^[1-9][0-9]{0,2}$ ]] || { echo "local-rooms: --players takes 1 to 999" >&2; exit 2; }
[[ "$matchmakers" =~ ^[0-9]$ ]] || { echo "local-rooms: --matchmakers takes 0 to 9" >&2; exit 2; }
command -v nats-server >/dev/null || [ -x /usr/sbin/nats-server ] || {
  echo "local-rooms: nats-server is not installed (apt-get install nats-server)" >&2; exit 1; }
broker=$(command -v nats-server || echo /usr/sbin/nats-server)
[ -x "$matchmaker" ] || { echo "local-rooms: no matchmaker program at $matchmaker (build it first)" >&2; exit 1; }

umask 077
if [ -z "$dir" ]; then dir=$(mktemp -d /tmp/tarnwick-rooms.XXXXXX); fi
mkdir -p "$dir/players"
chmod 700 "$dir"
rm -f "$dir/ready"

if [ -z "$port" ]; then
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
fi
[[ "$port" =~ ^[0-9]+$ ]] || { echo "local-rooms: --port takes a number" >&2; exit 2; }
url="nats://127.0.0.1:$port"

# Random passwords of letters and digits: they go into JSON and the broker's file unquoted-safe.
secret() { head -c 32 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 32; }
login() { printf '{"url": "%s", "user": "%s", "password": "%s"}' "$url" "$1" "$2"; }

users=""
for i in $(seq 1 "$players"); do
  pass=$(secret)
  login "p$i" "$pass" > "$dir/players/p$i.json"
  # A player publishes only on its own subjects; the broker refuses anything else.
  users+="      {user: p$i, password: \"$pass\", permissions: {
         publish: {allow: [\"room.*.from.p$i\", \"match.request.p$i\", \"match.leave.p$i\"]},
         subscribe: {allow: [\"room.*.from.*\", \"room.*.left\", \"match.notice.p$i\"]}}}
"
done
mm_pass=$(secret)
watch_pass=$(secret)
printf '{"game": %s, "system": %s}\n' "$(login matchmaker "$mm_pass")" "$(login watcher "$watch_pass")" \
  > "$dir/matchmaker.json"

cat > "$dir/nats.conf" <<CONF
listen: 127.0.0.1:$port
max_payload: 8KB
# A client that stops answering is dropped within about 6 s, and its disconnect advised.
ping_interval: "2s"
ping_max: 2
logfile: "$dir/nats.log"
accounts: {
  GAME: {
    users: [
$users      {user: matchmaker, password: "$mm_pass", permissions: {
         publish: {allow: ["match.notice.*", "room.*.left", "matchmaker.>"]},
         subscribe: {allow: ["match.request.*", "match.leave.*", "matchmaker.>"]}}}
    ]
  }
  SYS: { users: [ {user: watcher, password: "$watch_pass"} ] }
}
system_account: SYS
CONF

pids=()
stop() {
  trap - EXIT INT TERM
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -f "$dir/ready"
}
trap stop EXIT
trap 'exit 0' INT TERM

"$broker" -c "$dir/nats.conf" &
pids+=($!)
for _ in $(seq 1 100); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then break; fi
  kill -0 "${pids[0]}" 2>/dev/null || { echo "local-rooms: the broker did not start; see $dir/nats.log" >&2; exit 1; }
  sleep 0.05
done
(exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "local-rooms: the broker does not accept connections on $port" >&2; exit 1; }

for i in $(seq 1 "$matchmakers"); do
  "$matchmaker" --credentials "$dir/matchmaker.json" 2>>"$dir/matchmaker-$i.log" &
  pids+=($!)
done
for i in $(seq 1 "$matchmakers"); do
  for _ in $(seq 1 100); do
    grep -q "ready at" "$dir/matchmaker-$i.log" 2>/dev/null && break
    kill -0 "${pids[$i]}" 2>/dev/null || { echo "local-rooms: matchmaker $i stopped; see $dir/matchmaker-$i.log" >&2; exit 1; }
    sleep 0.05
  done
  grep -q "ready at" "$dir/matchmaker-$i.log" || { echo "local-rooms: matchmaker $i is not ready; see $dir/matchmaker-$i.log" >&2; exit 1; }
done

echo "$url" > "$dir/ready"
echo "Broker $url and $matchmakers matchmaker(s) are running; files in $dir"
echo "Start each player with its own data directory, device, id and login, e.g.:"
for i in $(seq 1 "$players"); do
  echo "  build/tarnwick --data-dir $dir/data-p$i --device-id $(printf '%032x' "$i") --player-id p$i --name Player$i --room nats --room-credentials $dir/players/p$i.json"
done
echo "Ctrl-C stops the broker and the matchmaker."
wait "${pids[0]}"
