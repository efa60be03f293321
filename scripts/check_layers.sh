#!/usr/bin/env bash
# Checks the floors of src/: a file may include headers of its own floor and
# of the floors below it, never of a floor above; and no two units (a header
# with its .cpp) include each other, directly or through others.
# Usage: scripts/check_layers.sh [source folder]   (default: src/ beside scripts/)
# Prints every fault found and exits 1 when there is one.
#
# Each include is taken as the file the compiler opens, however it is spelled:
# a name in quotes next to the including file first, then in the source folder
# (the program's one include folder); a name in angle brackets in the source
# folder only; "." and ".." as the file system takes them; any file name, and
# the includes of every file so reached. An include that opens no file of the
# source folder is a system or generated header and is not checked. Includes
# in comments and raw strings are none; includes in every branch of an #if are
# checked. An include named by a macro is a fault: which file it opens is not
# known here.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
cd "$src"

# The floors, lowest first. A file's floor is its first folder under src/.
FLOORS="platform calendar loader store frame controls engine widgets ui app"

read -r -d '' check <<'PERL' || true
use strict;
use warnings;
no warnings "recursion";
use Cwd qw(realpath);

my @floors = split " ", $ENV{FLOORS};
my %rank;
@rank{@floors} = (1 .. @floors);
my $root = realpath(".");
my $faults = 0;

sub fault { print "$_[0]\n"; $faults++ }
sub floor_of { my ($first) = split m{/}, $_[0]; exists $rank{$first} ? $first : "" }
sub unit_of { my $path = shift; $path =~ s/\.(h|cpp)$//; $path }
sub dir_of { my $path = shift; $path =~ m{^(.*)/} ? $1 : "." }

# The path under the source folder of the file that an include of $name in
# $form (a quote or "<") opens from $file, or undef when it opens none there.
sub resolve {
  my ($file, $form, $name) = @_;
  my @candidates = $name =~ m{^/} ? ($name)
      : $form eq '"' ? (dir_of($file) . "/$name", "./$name")
      : ("./$name");
  for my $candidate (@candidates) {
    next unless -f $candidate;
    my $real = realpath($candidate);
    return undef unless defined $real && index($real, "$root/") == 0;
    return substr($real, length($root) + 1);
  }
  return undef;
}

# The include directives of a file's text as [form, name] pairs: form is '"'
# or "<", or "" for an operand that is no file name (name is then the operand).
# A small lexer that sees lines as the compiler does after splicing: a comment
# is a blank, and string, character and raw string literals are skipped whole.
sub includes_of {
  my $text = shift;
  $text =~ s/^\xEF\xBB\xBF//;
  $text =~ s/\\[ \t]*\r?\n//g;
  my @found;
  my $no_file = sub {
    my $operand = shift;
    $operand =~ s{/\*.*?\*/}{ }g;
    $operand =~ s{//.*}{};
    $operand =~ s/^\s+|\s+$//g;
    push @found, ["", $operand];
  };
  my $line_start = 1;
  my $state = 0;   # 0 text, 1 after a line's leading #, 2 after #include, 3 rest of a directive
  pos($text) = 0;
  while (pos($text) < length $text) {
    if ($text =~ /\G\n/gc) {
      $no_file->("") if $state == 2;
      ($line_start, $state) = (1, 0);
      next;
    }
    next if $text =~ /\G[ \t\r\f\v]+/gc;
    next if $text =~ m{\G/\*.*?(?:\*/|\z)}gcs;
    next if $text =~ m{\G//[^\n]*}gc;
    if ($state == 2) {
      if ($text =~ /\G(<)([^>\n]*)>/gc || $text =~ /\G(")([^"\n]*)"/gc) {
        push @found, [$1, $2];
      } else {
        $text =~ /\G([^\n]*)/gc;
        $no_file->($1);
      }
      $state = 3;
      next;
    }
    if ($text =~ /\G(?:#|%:)/gc) {
      $state = ($state == 0 && $line_start) ? 1 : 3;
      $line_start = 0;
      next;
    }
    $line_start = 0;
    if ($text =~ /\G([A-Za-z_]\w*)/gc) {
      my $word = $1;
      if ($word =~ /^(?:u8|[uUL])?R$/ && $text =~ /\G"([^()\\\s"]{0,16})\(/gc) {
        my $end = index($text, ")$1\"", pos($text));
        pos($text) = $end < 0 ? length $text : $end + length($1) + 2;
      } elsif ($state == 1) {
        $state = $word =~ /^(?:include|include_next|import)$/ ? 2 : 3;
        next;
      }
    } else {
         $text =~ /\G\.?\d(?:[eEpP][+-]|'\w|[\w.])*/gc
      || $text =~ /\G"(?:[^"\\\n]|\\.)*"?/gc
      || $text =~ /\G'(?:[^'\\\n]|\\.)*'?/gc
      || $text =~ m{\G[^\s"'/#%\w]+}gc
      || $text =~ /\G./gcs;
    }
    $state = 3 if $state == 1;
  }
  $no_file->("") if $state == 2;
  return @found;
}

my (@queue, %queued);
{
  local $/ = "\0";
  my @listed = map { chomp; s{^\./}{}r } <STDIN>;
  for my $file (sort @listed) { push @queue, $file unless $queued{$file}++ }
}

# Floors, file by file; a file reached by an include is read too, whatever
# its name.
my (%successors, %edge, @units, %known);
while (@queue) {
  my $file = shift @queue;
  my $from = floor_of($file);
  if ($from eq "") { fault("$file: not on any floor (@floors)"); next }
  open my $in, "<:raw", $file or die "$file: $!\n";
  my $text = do { local $/; <$in> };
  close $in;
  my $u = unit_of($file);
  for my $include (includes_of($text)) {
    my ($form, $name) = @$include;
    if ($form eq "") {
      fault("$file: includes " . ($name eq "" ? "nothing" : $name) .
            ", not a file name in quotes or angle brackets");
      next;
    }
    my $included = resolve($file, $form, $name) // next;
    push @queue, $included unless $queued{$included}++;
    my $to = floor_of($included);
    next if $to eq "";   # reported as a file on no floor
    my $spelled = $form eq "<" ? "<$name>" : "\"$name\"";
    fault("$file: includes $spelled ($included) from the higher floor $to") if $rank{$to} > $rank{$from};
    my $v = unit_of($included);
    next if $u eq $v || $edge{$u, $v}++;
    push @{ $successors{$u} }, $v;
    for ($u, $v) { push @units, $_ unless $known{$_}++ }
  }
}

# Depth-first walk; a unit met again while still on the walk closes a cycle.
my (%state, @stack);
sub visit {
  my $u = shift;
  $state{$u} = 1;
  push @stack, $u;
  for my $v (@{ $successors{$u} || [] }) {
    if (($state{$v} // 0) == 1) {
      my @path;
      for (my $j = $#stack; $j >= 0 && $stack[$j] ne $v; $j--) { unshift @path, $stack[$j] }
      fault("include cycle: " . join(" -> ", $v, @path, $v));
    } elsif (!$state{$v}) {
      visit($v);
    }
  }
  pop @stack;
  $state{$u} = 2;
}
for my $u (@units) { visit($u) unless $state{$u} }

if ($faults) { print "$faults layering fault(s)\n"; exit 1 }
PERL

find . -type f \( -name "*.h" -o -name "*.cpp" \) -print0 |
  FLOORS="$FLOORS" perl -e "$check"
